// GuardLevel: one level of the guard game, as data. Its object is the level's content root
// (`gameLevel` of the level record): when the controller activates it, it hands itself to
// the match, which plays its waves.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace henna::game {

class GuardMatch;

/// One wave: how long after the previous one it comes, and how many of each kind.
struct GuardWave {
    float delay = 2.0f;  ///< seconds of game time after the previous wave (or the start)
    int32_t robots = 0;
    int32_t vehicles = 0;
    int32_t animals = 0;

    template <class V>
    void visit(V& v) {
        v("delay", delay);
        v("robots", robots);
        v("vehicles", vehicles);
        v("animals", animals);
    }
};

class GuardLevel final : public Component {
  public:
    Ref<GuardMatch> match;
    std::vector<GuardWave> waves;
    float enemySpeed = 1.0f;   ///< multiplies every enemy's own speed
    float sweetEvery = 0.0f;   ///< seconds between falling sweets; 0: none
    float encoreDelay = 1.5f;  ///< pause before the last wave comes again
    /// A first level gives the player time to look: its first wave waits until the guard
    /// has moved or thrown once, or this many seconds have passed. 0: no waiting.
    float waitForPlayer = 0.0f;

    template <class V>
    void visit(V& v) {
        v("match", match);
        v("waves", waves);
        v("enemySpeed", enemySpeed);
        v("sweetEvery", sweetEvery);
        v("encoreDelay", encoreDelay);
        v("waitForPlayer", waitForPlayer);
    }

    void OnEnable() override;
};

}  // namespace henna::game
