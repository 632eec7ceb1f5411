#include "game/RegisterGame.h"

#include "engine/EngineTypes.h"

namespace henna::game {

// One line per subsystem; each lists its own components in its folder.
void RegisterGameComponents() {
    RegisterEngineComponents();
}

}  // namespace henna::game
