// GameManager: the run state and the first-start rule.
#include "game/core/GameManager.h"

#include <memory>

#include "engine/core/RunReset.h"
#include "game/core/ZNT_SaveLoad.h"

namespace henna::game {
namespace {
std::unique_ptr<GameManager>& Slot() {
    static std::unique_ptr<GameManager> instance;
    return instance;
}
}  // namespace

GameManager& GameManager::Instance() {
    auto& slot = Slot();
    if (!slot) {
        static const bool registered = [] {
            RegisterRunReset([] { Slot().reset(); });
            return true;
        }();
        (void)registered;
        slot = std::make_unique<GameManager>();
    }
    return *slot;
}

void ApplyFirstStartRule() {
    GameManager& gm = GameManager::Instance();
    if (gm.Initialized) return;
    gm.Initialized = true;
    ZNT_SaveLoad::LoadProgress();
}

}  // namespace henna::game
