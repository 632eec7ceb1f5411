// Move, rotate and scale tweens on one object, with fixed and random pauses between their
// repetitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "game/ui_anim/MRS_Manager.h"

namespace henna::game {
namespace {

// Checks MRS_Manager from the outside: settings are written while the object is inactive, the
// object is activated, frames are stepped, and the local transform is read back. The fixture
// prepares a rotation that swings to and fro, and each of its tests completes the settings before
// activating. Rests turns the recorded angles into pause lengths, which the pause tests compare
// with the configured delays. The move and scale tests build a world of their own and follow the
// same order.
struct Sway : ::testing::Test {
    Sway() {
        lantern = tw.Create("Lantern");
        // Inactive before the component is added, so that no tween can begin with half-filled
        // settings.
        lantern->SetActive(false);
        mrs = lantern->AddComponent<MRS_Manager>();
        RotationProperties& r = mrs->rotationProps;
        r.rotateNow = RotateNow::yes;
        r.loopType = mrs::LoopType::pingPong;
        r.rotationAngle = {0, 0, 10};
        // At the 60 frames a second that Rests counts with, 0.25 s is 15 frames, short enough for
        // many pauses to fit into one run.
        r.rotationTime = 0.25f;
        r.isLocal = true;
    }
    // The time scale is static and outlives the world, so it is put back to 1 for the next test.
    ~Sway() override { Time::SetTimeScale(1.0f); }

    // Lengths, in seconds, of the rests at either end of the swing over `seconds`; the first
    // is left out, since it may have begun before the count did.
    std::vector<double> Rests(double seconds) {
        std::vector<double> rests;
        float previous = lantern->transform().localEulerAngles().z;
        int held = 0;
        bool first = true;
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            tw.Step();
            const float z = lantern->transform().localEulerAngles().z;
            // A rest is a frame whose angle equals the last one exactly; even the slowest visible
            // turn counts as motion.
            if (z == previous) {
                ++held;
            } else {
                // A rest is stored only when motion resumes: 30 equal frames give 30 / 60 = 0.5 s.
                // One still going on when the loop ends is dropped, so no cut-off length gets in.
                if (held > 0 && !first) rests.push_back(held / 60.0);
                if (held > 0) first = false;
                held = 0;
            }
            previous = z;
        }
        return rests;
    }

    TestWorld tw;
    GameObject* lantern = nullptr;
    MRS_Manager* mrs = nullptr;
};

TEST_F(Sway, RandomPausesFallBetweenTheMinimumAndTheMaximumAndVary) {
    mrs->rotationProps.randomRotationDelay = true;
    mrs->rotationProps.minRotationDelayValue = 0.0f;
    mrs->rotationProps.maxRotationDelayValue = 2.0f;
    lantern->SetActive(true);
    const std::vector<double> rests = Rests(60.0);
    // Even if every pause took the full 2 s, a minute would hold far more than ten of them.
    ASSERT_GE(rests.size(), 10u);
    std::set<int> distinct;
    for (double r : rests) {
        // Rests are counted in whole frames, hence two frames of slack above the maximum.
        EXPECT_LE(r, 2.01 + 2.0 / 60.0);
        // Sorted into tenths of a second: 0.74 becomes 7 and 1.31 becomes 13. A constant pause,
        // off by a frame of 0.017 s, could fill two neighbouring tenths at most, not four.
        distinct.insert(static_cast<int>(std::lround(r * 10)));
    }
    EXPECT_GE(distinct.size(), 4u) << "a new pause is drawn for every repetition";
}

TEST_F(Sway, FixedPauseIsTheSameEveryTimeAndIgnoringTheTimeScaleHasNone) {
    struct Case {
        bool ignoreTimeScale;
        double rest;
    };
    for (const Case c : {Case{false, 0.5}, Case{true, 0.0}}) {
        SCOPED_TRACE(c.ignoreTimeScale ? "real time" : "game time");
        lantern->SetActive(false);
        // Both cases start from the same angle, whatever the one before left behind.
        lantern->transform().SetLocalEulerAngles({0, 0, 0});
        // The second case enables an object that has already started, so the tween has to begin on
        // enable.
        mrs->isWhenEnabled = true;
        mrs->rotationProps.fixRotationDelay = true;
        mrs->rotationProps.fixRotationDelayValue = 0.5f;
        mrs->rotationProps.ignoreTimeScale = c.ignoreTimeScale;
        lantern->SetActive(true);
        const std::vector<double> rests = Rests(6.0);
        if (c.rest == 0.0) {
            EXPECT_TRUE(rests.empty()) << "swings on without resting";
            continue;
        }
        // A swing of 0.25 s and a rest of 0.5 s repeat about eight times in 6 s; four leaves room
        // for the dropped first one.
        ASSERT_GE(rests.size(), 4u);
        for (double r : rests)
            EXPECT_NEAR(r, c.rest, 1.5 / 60.0);
    }
}

TEST_F(Sway, RandomPausesKeepWorkingAfterASecondEnable) {
    mrs->isWhenEnabled = true;
    mrs->rotationProps.randomRotationDelay = true;
    mrs->rotationProps.minRotationDelayValue = 0.5f;
    mrs->rotationProps.maxRotationDelayValue = 1.0f;
    lantern->SetActive(true);
    tw.StepSeconds(2.0);
    lantern->SetActive(false);
    lantern->SetActive(true);  // a new tween: the pauses must follow it
    tw.StepSeconds(1.0);
    const std::vector<double> rests = Rests(10.0);
    ASSERT_GE(rests.size(), 3u);
    for (double r : rests)
        EXPECT_GE(r, 0.5 - 1.5 / 60.0);
}

TEST_F(Sway, WholeTurnsSpinTheObjectAboutEachAxis) {
    mrs->rotationProps.rotationType = RotationType::rotations;
    mrs->rotationProps.loopType = mrs::LoopType::none;
    mrs->rotationProps.rotationAngle = {0, 0, 2};  // two turns about z
    mrs->rotationProps.rotationTime = 1.0f;
    lantern->transform().SetLocalEulerAngles({0, 0, 15});
    lantern->SetActive(true);
    tw.StepSeconds(0.5);
    // Half the time is one of the two turns. The angle is read unwrapped, as 375 and not 15.
    EXPECT_NEAR(lantern->transform().localEulerAngles().z, 15.0f + 360.0f, 10.0f);
    // 1.1 s in all, past the end of the tween, so the final angle can be compared closely.
    tw.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(lantern->transform().localEulerAngles().z, 15.0f + 720.0f);
    EXPECT_FLOAT_EQ(lantern->transform().localEulerAngles().x, 0.0f);
}

TEST(MRS_Manager, FromCurrentPositionStartsEveryMoveWhereTheFirstOneStarted) {
    TestWorld tw;
    GameObject* parent = tw.Create("Sky");
    // An offset parent tells local from world positions: the cloud's local x of 20 is 120 in the
    // world.
    parent->transform().SetLocalPosition({100, 0, 0});
    GameObject* cloud = tw.Create("Cloud", parent);
    cloud->transform().SetLocalPosition({20, 40, 0});
    cloud->SetActive(false);
    auto* mrs = cloud->AddComponent<MRS_Manager>();
    mrs->isWhenEnabled = true;
    MovementProperties& m = mrs->movementProps;
    m.moveNow = MoveNow::yes;
    m.fromCurrentPosition = true;
    m.moveToPosition = {220, 40, 0};
    m.moveTime = 1.0f;
    m.isLocal = true;
    cloud->SetActive(true);
    tw.StepSeconds(1.2);
    EXPECT_EQ(cloud->transform().localPosition(), (Vec3{220, 40, 0}));
    cloud->SetActive(false);
    cloud->SetActive(true);
    // Were the start read afresh on this enable, it would be 220, and the move would have no
    // length.
    EXPECT_EQ(cloud->transform().localPosition(), (Vec3{20, 40, 0})) << "back at the start";
    tw.StepSeconds(0.5);
    // Halfway from 20 to 220 is 120; at 200 a second one frame covers about 3.3, so 4 allows for
    // one.
    EXPECT_NEAR(cloud->transform().localPosition().x, 120.0f, 4.0f);
}

TEST(MRS_Manager, BreathingScaleStartsFromItsFromScaleOnceAtSceneStart) {
    TestWorld tw;
    GameObject* button = tw.Create("Next");
    button->SetActive(false);
    auto* mrs = button->AddComponent<MRS_Manager>();
    ScaleProperties& s = mrs->scaleProps;
    s.scaleNow = ScaleNow::yes;
    s.loopType = mrs::LoopType::pingPong;
    s.fromTo = true;
    s.scaleFrom = {1, 1, 1};
    s.scaleTo = {1.1f, 1.1f, 1};
    s.scaleTime = 0.5f;
    // A scale far from both ends: if scaleFrom were not applied, the 3 would show up in the
    // highest value.
    button->transform().SetLocalScale({3, 3, 1});
    button->SetActive(true);
    tw.Step();  // starts with the scene's first frame, not on enable
    // Both start outside the expected range, so the first sample replaces them.
    float lowest = 10.0f;
    float highest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        tw.Step();
        lowest = std::min(lowest, button->transform().localScale().x);
        highest = std::max(highest, button->transform().localScale().x);
    }
    EXPECT_NEAR(lowest, 1.0f, 0.01f);
    EXPECT_NEAR(highest, 1.1f, 0.01f);
}

}  // namespace
}  // namespace henna::game
