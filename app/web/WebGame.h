// WebGame: the browser game's one running world, for the page's questions (PageQueries.cpp).
#pragma once

namespace henna {
class World;
}

namespace henna::web {

/// The running game's world, or nullptr before main has built it.
[[nodiscard]] World* RunningWorld();

}  // namespace henna::web
