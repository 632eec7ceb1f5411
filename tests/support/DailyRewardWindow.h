// The main menu's daily reward window opens by itself on a first start and covers the menu.
// Tests of the menu's own controls close it first, as a player would.
#pragma once

#include "engine/testing/TestWorld.h"

namespace henna::testing {

/// Lets the window decide whether it opens, then closes it with its close button if it did.
inline void CloseDailyRewardWindow(TestWorld& tw) {
    tw.Step(2);
    GameObject* window = tw.Find("/Canvas/DailyRewardWindow");
    if (!window || !window->activeInHierarchy()) return;
    tw.TapObject(tw.Find("/Canvas/DailyRewardWindow/Panel/CloseWindow"));
}

}  // namespace henna::testing
