// A Wedding Guard level of the shipped gameplay scene in a test world, past its instruction
// panel, and a way to play it until something holds. Set GameManager's level first.
#pragma once

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/gameplay/ZNT_GameController.h"
#include "game/gameplay/guard/GuardMatch.h"

namespace henna::game {

struct GuardLevelRig {
    ZNT_GameController* controller = nullptr;
    GuardMatch* match = nullptr;
};

/// Loads MyGamePlay and taps the instruction panel's Start when the level shows one (twice
/// when the first tap only shows the rest of the instruction).
inline GuardLevelRig EnterGuardLevel(TestWorld& tw) {
    EXPECT_TRUE(tw.LoadScene("MyGamePlay"));
    tw.Step();
    GuardLevelRig rig;
    rig.controller = tw.Find("/Controller")->GetComponent<ZNT_GameController>();
    rig.match = tw.Find("/Canvas/Field")->GetComponent<GuardMatch>();
    GameObject* panel = tw.Find("/Canvas/InstructionPanel");
    GameObject* start = tw.Find("/Canvas/InstructionPanel/Panel/Start");
    for (int tap = 0; tap < 3 && panel && panel->activeInHierarchy() && start; ++tap) {
        EXPECT_TRUE(tw.WaitUntilTappable(start));
        tw.TapObject(start);
    }
    return rig;
}

/// Plays frames until `done` or `seconds` of frame time have passed; false when it never held.
template <class F>
bool StepUntil(TestWorld& tw, F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        if (done()) return true;
        tw.Step();
    }
    return done();
}

}  // namespace henna::game
