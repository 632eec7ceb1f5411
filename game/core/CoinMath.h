// CoinMath: every change of the coin balance goes through here, so a balance near the int32
// limits saturates instead of wrapping around (signed overflow) into a negative fortune.
#pragma once

#include <cstdint>
#include <limits>

namespace henna::game {

/// `balance + delta`, clamped to the int32 range. Use for every purchase, reward and bonus.
[[nodiscard]] constexpr int32_t SaturatingAddCoins(int32_t balance, int64_t delta) noexcept {
    const int64_t sum = static_cast<int64_t>(balance) + delta;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

/// `balance` with a reward paid into it: a reward is never negative (a share of time run out
/// pays nothing rather than taking a coin), so a balance never drops through a reward.
[[nodiscard]] constexpr int32_t PayCoins(int32_t balance, int64_t reward) noexcept {
    return SaturatingAddCoins(balance, reward > 0 ? reward : 0);
}

/// True when `balance` covers a non-negative `price`. A negative balance (allowed in the save
/// file) never buys anything, not even a free item priced 0.
[[nodiscard]] constexpr bool CanAffordCoins(int32_t balance, int64_t price) noexcept {
    return balance >= 0 && price >= 0 && static_cast<int64_t>(balance) >= price;
}

}  // namespace henna::game
