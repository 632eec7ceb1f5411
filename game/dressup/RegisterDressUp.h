// Registers the dress-up scenes' components (catalogues, item buttons, the four controllers)
// for scene files.
#pragma once

namespace henna::game {

/// Safe to call more than once.
void RegisterDressUpComponents();

}  // namespace henna::game
