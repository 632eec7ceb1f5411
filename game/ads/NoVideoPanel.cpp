// NoVideoPanel: closing the no-video panel.
#include "game/ads/NoVideoPanel.h"

#include "engine/world/World.h"

namespace henna::game {

void NoVideoPanel::Close() {
    world().Destroy(&gameObject());
}

}  // namespace henna::game
