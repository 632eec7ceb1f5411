// BgSoundController: the music object that survives scene loads. The first one becomes the
// instance and is kept; a copy arriving with a later scene removes its own object, so the
// music keeps playing without restarting.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace henna::game {

class BgSoundController final : public Component {
  public:
    /// The surviving music object, or nullptr.
    [[nodiscard]] static BgSoundController* Instance() { return instance_.get(); }

    void Awake() override;

  private:
    static inline Ref<BgSoundController> instance_;
};

}  // namespace henna::game
