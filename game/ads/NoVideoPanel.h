// NoVideoPanel: the panel the ad service shows when no rewarded video is available; its close
// button calls Close.
#pragma once

#include "engine/core/Component.h"

namespace henna::game {

class NoVideoPanel final : public Component {
  public:
    /// Removes the panel (its whole object).
    void Close();
};

}  // namespace henna::game
