// ZNT_SplashScreen: the first screen of a run. Loads the progress record, fills a bar over a
// fixed time and then loads the next scene (normally the main menu). No input, no percentage.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/Scenes.h"

namespace henna::game {

/// What the splash scene configures.
struct SplashProperties {
    Ref<Image> fillBar;                     ///< filled from 0 to 1; unset: nothing loads
    float waitTime = 3.0f;                  ///< seconds of game time the bar takes to fill
    Scenes nextScene = Scenes::MyMainMenu;  ///< loaded directly once the bar is full

    template <class V>
    void visit(V& v) {
        v("fillBar", fillBar);
        v("waitTime", waitTime);
        v("nextScene", nextScene);
    }
};

class ZNT_SplashScreen final : public Component {
  public:
    SplashProperties splashProps;

    template <class V>
    void visit(V& v) {
        v("splashProps", splashProps);
    }

    /// Time scale 1, audio on, progress loaded, bar emptied, screen kept awake.
    void Start() override;
    /// Fills the bar; loads the next scene on the first frame it is full.
    void Update() override;

    /// True while the bar is filling.
    [[nodiscard]] bool filling() const { return fillNow; }

  private:
    bool fillNow = false;
};

}  // namespace henna::game
