// GuardMatch: the guard game's rules for the level being played. Gate-crashers come in waves
// from the top (created by the spawner), the guard shoos them away with petals, sweets fall
// now and then. The level is won when its kill target (and, where the level counts them, its
// sweets) is reached, and lost when more gate-crashers reach the stage than the guard has
// lives. It reaches the level controller only through its public operations and the run state.
//
// Stats of the chosen character (0..100 each) become play like this:
//   lives  = 1 + health / 25       petal hit points = 1 + damage / 25
//   petal range = 300 + 5 x range points
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"

namespace henna::game {

class GuardLevel;
class GuardEnemy;
class GuardPlayer;
class MyEnemySpawner;
class ZNT_GameController;

/// What a character's stats give in play.
struct GuardPower {
    int32_t lives = 1;
    int32_t petalDamage = 1;
    float petalRange = 300.0f;
};
[[nodiscard]] GuardPower PowerFromStats(int32_t health, int32_t damage, int32_t range);

class GuardMatch final : public Component {
  public:
    Ref<ZNT_GameController> controller;
    Ref<MyEnemySpawner> spawner;
    Ref<Text> killText, livesText, sweetsText;
    Ref<AudioSource> throwSFX, hitSFX, missSFX, breachSFX, catchSFX;
    Ref<ParticleSystem> burst;  ///< a puff where a gate-crasher is shooed or a sweet caught
    Prefab sweetTemplate;
    float stageY = 740.0f;  ///< canvas y of the stage's edge
    float sweetMinX = 60.0f, sweetMaxX = 480.0f, sweetY = 190.0f;

    template <class V>
    void visit(V& v) {
        v("controller", controller);
        v("spawner", spawner);
        v("killText", killText);
        v("livesText", livesText);
        v("sweetsText", sweetsText);
        v("throwSFX", throwSFX);
        v("hitSFX", hitSFX);
        v("missSFX", missSFX);
        v("breachSFX", breachSFX);
        v("catchSFX", catchSFX);
        v("burst", burst);
        v("sweetTemplate", sweetTemplate);
        v("stageY", stageY);
        v("sweetMinX", sweetMinX);
        v("sweetMaxX", sweetMaxX);
        v("sweetY", sweetY);
    }

    /// Starts playing `level` (its root was just activated).
    void Begin(GuardLevel& level);

    /// True while the level runs and the game is not frozen (pause, instruction).
    [[nodiscard]] bool playing() const;
    [[nodiscard]] GuardPlayer* player() const;
    [[nodiscard]] int32_t livesLeft() const { return lives_; }
    [[nodiscard]] int aliveEnemies() const;

    /// A tap on the field (or on something flying in it): throw at that point.
    void TapAt(Vec2 world);
    void PetalThrown();
    /// The guard walked (a first level's waves wait for the player's first move or throw).
    void PlayerMoved() { acted_ = true; }
    /// True once the guard has moved or thrown in this level.
    [[nodiscard]] bool playerActed() const { return acted_; }
    void PetalMissed();
    void EnemyHit(GuardEnemy& enemy, bool killed);
    void EnemyReachedStage(GuardEnemy& enemy);
    void SweetCaught(Vec2 at);
    /// After a revive of the failed level: full lives, the waves start again.
    void Revive();

  private:
    [[nodiscard]] bool over() const;
    Routine Waves();
    Routine Sweets();
    void SpawnWave(int robots, int vehicles, int animals);
    void ShowCounts();
    void CheckWin();
    void End(bool won);
    void ClearField();
    void Burst(Vec2 at);

    Ref<GuardLevel> level_;
    std::vector<Ref<GuardEnemy>> enemies_;
    std::vector<Ref<GameObject>> sweets_;
    int32_t lives_ = 0;
    int32_t fullLives_ = 0;
    int run_ = 0;  // bumped by a revive, so the routines of the run before stop
    bool begun_ = false;
    bool ended_ = false;
    bool acted_ = false;
};

}  // namespace henna::game
