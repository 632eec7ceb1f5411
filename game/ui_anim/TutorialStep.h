// TutorialStep: tells a scene's tutorial that one of its steps is done when this object is
// switched off, as a makeover tool switches itself off when its treatment is finished.
//
//   {"type": "TutorialStep", "tutorial": "/Canvas/Tutorial", "step": 1}
//
// So the line "Pluck each hair with the tips" stays while the tweezer is in use and gives way
// to the next tool's line once it is done. Leaving the scene is no step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui_anim/GameTutorial.h"

namespace henna::game {

class TutorialStep final : public Component {
  public:
    Ref<GameTutorial> tutorial;  ///< the scene's tutorial
    int step = 1;                ///< the step this object finishes (1 = the first message)

    template <class V>
    void visit(V& v) {
        v("tutorial", tutorial);
        v("step", step);
    }

    void OnDisable() override;
};

}  // namespace henna::game
