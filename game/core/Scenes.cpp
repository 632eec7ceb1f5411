// Scenes: scene names from the enumeration.
#include "game/core/Scenes.h"

namespace henna::game {

std::string SceneName(Scenes scene) {
    return EnumToString(scene);
}

}  // namespace henna::game
