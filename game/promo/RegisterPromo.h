// Registers the cross-promotion components with the scene loader.
#pragma once

namespace henna::game {

void RegisterPromoComponents();

}  // namespace henna::game
