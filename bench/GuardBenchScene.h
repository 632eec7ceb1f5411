// The busiest moment of a Wedding Guard level, held still for measuring: the gameplay scene
// with 40 gate-crashers on the field and 20 petals in flight, none of which meet or leave.
#pragma once

#include "engine/testing/TestWorld.h"
#include "engine/world/World.h"
#include "game/core/GameManager.h"
#include "game/gameplay/MyEnemySpawner.h"
#include "game/gameplay/ZNT_GameController.h"
#include "game/gameplay/guard/GuardEnemy.h"
#include "game/gameplay/guard/GuardMatch.h"
#include "game/gameplay/guard/GuardPieces.h"
#include "game/gameplay/guard/GuardPlayer.h"

namespace henna::bench {

/// Loads level 7 (no clock, no sweets), lets its waves come, then fills the field.
inline bool BuildBusiestGuardField(TestWorld& tw) {
    game::GameManager::Instance().selectedLevel = 6;
    if (!tw.LoadScene("MyGamePlay")) return false;
    tw.StepSeconds(0.5);
    auto* match = tw.Find("/Canvas/Field")->GetComponent<game::GuardMatch>();
    auto* spawner = tw.Find("/Canvas/Field/Enemies")->GetComponent<game::MyEnemySpawner>();
    GameObject* petals = tw.Find("/Canvas/Field/Petals");
    if (!match || !spawner || !petals) return false;
    // The field is filled by hand below: the level's own waves stay away.
    match->StopAllCoroutines();
    for (std::size_t c = 0; c < spawner->gameObject().childCount(); ++c)
        tw.world().Destroy(spawner->gameObject().child(c));
    tw.Step();
    spawner->Spawn(14, 12, 14);
    int i = 0;
    for (GameObject* o : spawner->lastSpawned()) {
        auto* enemy = o->GetComponent<game::GuardEnemy>();
        enemy->Arm(*match, 1.0f);
        // Standing still in a grid across the garden, so none reaches the stage.
        enemy->speed = 0.0f;
        enemy->sway = 0.0f;
        o->transform().SetPosition({60.0f + static_cast<float>(i % 8) * 60.0f,
                                    200.0f + static_cast<float>(i / 8) * 60.0f, 0});
        ++i;
    }
    game::GuardPlayer* guard = match->player();
    if (!guard) return false;
    for (int k = 0; k < 20; ++k) {
        GameObject* petal = Instantiate(guard->petalTemplate, petals);
        petal->transform().SetPosition({30.0f + static_cast<float>(k) * 24.0f, 560.0f, 0});
        // Crawling sideways with a range that never runs out: in flight, never hitting.
        petal->GetComponent<game::Petal>()->Launch(*match, {1.0f, 0.0f}, 0.0001f, 1e9f, 1);
    }
    tw.Step();
    auto* ctl = tw.Find("/Controller")->GetComponent<game::ZNT_GameController>();
    return ctl && !ctl->levelEnded() && spawner->gameObject().childCount() == 40 &&
           petals->childCount() == 20;
}

}  // namespace henna::bench
