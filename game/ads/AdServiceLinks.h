// AdServiceLinks: lets a scene's buttons use the ad service's outbound links.
//
// The ad service lives across scenes and is not part of any scene file, so a button cannot
// name it; it names this component instead, which hands the press on to the service when it
// exists (a run started past the splash has none, and the press then opens nothing).
//
//   {"target": "/Links", "component": "AdServiceLinks", "method": "RateUsRUL"}
#pragma once

#include "engine/core/Component.h"

namespace henna::game {

class AdServiceLinks final : public Component {
  public:
    template <class V>
    void visit(V&) {}

    /// The game's page in the platform's store.
    void RateUsRUL();
    /// The more-games page.
    void MoreGames();
};

}  // namespace henna::game
