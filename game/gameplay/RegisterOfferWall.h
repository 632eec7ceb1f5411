// Registers the offer wall with the scene loader.
#pragma once

namespace henna::game {

void RegisterOfferWallComponents();

}  // namespace henna::game
