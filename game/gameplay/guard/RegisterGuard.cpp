/*
 * Ties the guard mini-game's component types to the names they are registered under.
 */
#include "game/gameplay/guard/RegisterGuard.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/gameplay/MyEnemySpawner.h"
#include "game/gameplay/ZNT_GameController.h"
#include "game/gameplay/guard/GuardEnemy.h"
#include "game/gameplay/guard/GuardLevel.h"
#include "game/gameplay/guard/GuardMatch.h"
#include "game/gameplay/guard/GuardPieces.h"
#include "game/gameplay/guard/GuardPlayer.h"

namespace henna::game {

// The names are plain strings, separate from the C++ types, so renaming a class leaves its
// registered name as it was. A new component of this mini-game needs its own line here.
void RegisterGuardComponents() {
    ComponentRegistry::Register<GuardMatch>("GuardMatch");
    ComponentRegistry::Register<GuardLevel>("GuardLevel");
    ComponentRegistry::Register<GuardEnemy>("GuardEnemy");
    ComponentRegistry::Register<GuardPlayer>("GuardPlayer");
    ComponentRegistry::Register<HoldButton>("HoldButton");
    ComponentRegistry::Register<Petal>("Petal");
    ComponentRegistry::Register<Sweet>("Sweet");
    ComponentRegistry::Register<GuardStrip>("GuardStrip");
    ComponentRegistry::Register<GuardField>("GuardField");
    ComponentRegistry::Register<GuardControls>("GuardControls");
}

}  // namespace henna::game
