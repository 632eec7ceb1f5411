// GirlMehndi: the bride's haldi; the bowl with the leaf is there from the start.
#pragma once

#include "game/story/MehndiScene.h"
#include "game/story/SceneInstance.h"

namespace henna::game {

class GirlMehndi final : public MehndiScene, public SceneInstance<GirlMehndi> {
  public:
    GirlMehndi();
    void Awake() override;

  protected:
    void SetUpScene() override;
};

}  // namespace henna::game
