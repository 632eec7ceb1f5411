// Coin arithmetic at both ends of the balance's range: sums saturate instead of wrapping, a
// reward never takes coins, and only a balance that covers a price buys.
#include "game/core/CoinMath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace henna::game {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(CoinMath, SumsStopAtTheEndsOfTheRangeInsteadOfWrapping) {
    struct Case {
        int32_t balance;
        int64_t delta;
        int32_t sum;
    };
    const Case cases[] = {
        {0, 500, 500},
        {kMax - 1, 1, kMax},
        {kMax, 1, kMax},
        {kMax - 10, 1000, kMax},
        {kMax, std::numeric_limits<int64_t>::max() / 2, kMax},
        {kMin + 1, -1, kMin},
        {kMin, -1, kMin},
        {kMin, std::numeric_limits<int64_t>::min() / 2, kMin},
        {kMax, -kMax, 0},
        {kMin, kMax, -1},
        {300, -300, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaturatingAddCoins(c.balance, c.delta), c.sum) << c.balance << " + " << c.delta;
    }
}

TEST(CoinMath, ARewardNeverTakesCoins) {
    struct Case {
        int32_t balance;
        int64_t reward;
        int32_t after;
    };
    const Case cases[] = {
        {0, -1, 0},  // a share of time run out
        {0, kMin, 0},        {10, 0, 10}, {10, 5, 15}, {kMax, 1, kMax},
        {kMax - 2, 5, kMax}, {-5, 3, -2},  // a balance below nothing (edited by hand) still gains
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PayCoins(c.balance, c.reward), c.after) << c.balance << " + " << c.reward;
    }
}

TEST(CoinMath, OnlyABalanceThatCoversThePriceBuys) {
    struct Case {
        int32_t balance;
        int64_t price;
        bool buys;
    };
    const Case cases[] = {
        {300, 300, true},
        {299, 300, false},
        {0, 0, true},
        {-1, 0, false},
        {kMin, 0, false},
        {kMax, kMax, true},
        {kMax, int64_t{kMax} + 1, false},
        {kMax - 1, kMax, false},
        {100, -1, false},
        {0, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CanAffordCoins(c.balance, c.price), c.buys) << c.balance << " for " << c.price;
    }
}

}  // namespace
}  // namespace henna::game
