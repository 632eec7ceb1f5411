// Registers the wedding photo's components with the scene loader.
#pragma once

namespace henna::game {

void RegisterPhotoComponents();

}  // namespace henna::game
