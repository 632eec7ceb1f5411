// ScrollerManager: keeps a scroll list's place. The first enable remembers where the object
// is; every later enable puts it back there, so a list reopens at its first position.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace henna::game {

class ScrollerManager final : public Component {
  public:
    void OnEnable() override;

  private:
    Vec3 initialPosition{};  // world position
    bool isInitialized = false;
};

}  // namespace henna::game
