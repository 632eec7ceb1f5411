// CoinsAdder: shows the coin balance and pays a bonus in a short count-up.
//
// A caller sets `addCoins` and then `addNow`; at its next frame the counter starts counting:
// the balance grows step by step with a coin sound and animation, and the record is saved.
// Coins are never lost to a scene change: when the counter's object is deactivated or
// destroyed while counting, the part not counted yet is paid at once and the record saved.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Text.h"

namespace henna::game {

class CoinsAdder final : public Component {
  public:
    Ref<Text> coins;             ///< shows the counter
    Ref<AudioSource> coinSound;  ///< plays while counting
    Ref<GameObject> coinsAnim;   ///< shown while counting
    int32_t doItrations = 10;    ///< counting steps; 0 or less counts in steps of 1
    int32_t totalCoins = 0;      ///< the number shown while counting
    int32_t addCoins = 0;        ///< coins to add at the next request
    bool addNow = false;         ///< request: start adding `addCoins`
    bool resetNow = false;       ///< request: clear `totalCoins` and `addCoins`

    template <class V>
    void visit(V& v) {
        v("coins", coins);
        v("coinSound", coinSound);
        v("coinsAnim", coinsAnim);
        v("doItrations", doItrations);
    }
    /// Most counting steps: each takes 0.1 s, so more would only keep the counter running.
    static constexpr int32_t kMaxIterations = 1000;
    template <class R>
    void CheckLoaded(R& r) {
        r.Clamp("doItrations", doItrations, std::numeric_limits<int32_t>::min(), kMaxIterations);
    }

    /// Applies the first-start rule, then shows the balance.
    void Start() override;
    /// Picks up `addNow` and `resetNow`.
    void Update() override;
    /// Pays what is not counted yet when the object goes inactive (its routines end).
    void OnDisable() override;
    /// Pays what is not counted yet.
    void OnDestroy() override;
    /// Sets `totalCoins` and `addCoins` to 0 at once.
    void ResetVlaues();
    /// The counting routine: `addCoins` in `doItrations` steps 0.1 s of real time apart.
    Routine CoinsAddition();

    /// Coins of running counts not added to the balance yet (tests read it).
    [[nodiscard]] int64_t pendingCoins() const { return pendingCoins_; }

  private:
    void ShowCounter();
    void Settle();

    int64_t pendingCoins_ = 0;
    int running_ = 0;
};

}  // namespace henna::game
