// BoyMehndi: the groom's haldi; the bowl with the leaf appears one second after the start.
#pragma once

#include "game/story/MehndiScene.h"
#include "game/story/SceneInstance.h"

namespace henna::game {

class BoyMehndi final : public MehndiScene, public SceneInstance<BoyMehndi> {
  public:
    BoyMehndi();
    void Awake() override;

  protected:
    void SetUpScene() override;
};

}  // namespace henna::game
