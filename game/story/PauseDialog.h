// PauseDialog: the "Leave to the main menu?" question of a story scene's pause button.
//
// It sits on the dialog object itself. While the dialog is open the game's time stands still
// (time scale 0), so tools, timers and reveals wait; closing it in any way (No, the back key,
// leaving) lets time run again. Yes leaves through the scene's own loading bar to the main
// menu, without an interstitial; coins and unlocks are already saved as they are earned.
//
//   {"name": "PauseDialog", "tag": "Dialog", "active": false, "components": [
//     {"type": "PauseDialog", "storyScene": "/Controller"}]}
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/story/StoryScene.h"

namespace henna::game {

class PauseDialog final : public Component {
  public:
    Ref<StoryScene> storyScene;  ///< the scene controller whose loading bar leaves

    template <class V>
    void visit(V& v) {
        v("storyScene", storyScene);
    }

    /// Shows the question (the pause button).
    void Open();
    /// Hides it and play goes on (No).
    void Resume();
    /// Hides it and leaves for the main menu (Yes).
    void LeaveToMenu();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace henna::game
