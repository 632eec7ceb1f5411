// The animations placed in the shipped scenes: something moves in every scene that has a
// move, sway or breath, and every pop-in leaves its items at their rest scale, where the
// player (and the bot) expects the buttons to be.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/world/World.h"
#include "game/RegisterGame.h"
#include "game/core/GameManager.h"
#include "game/story/PauseDialog.h"
#include "game/ui_anim/MRS_Manager.h"
#include "game/ui_anim/UIAnimationsManager.h"
#include "tests/support/ShippedScenes.h"

namespace henna::game {
namespace {

// Loads each shipped scene into a fresh world, steps it and reads the local transforms of the
// animated objects. The motion test takes a pose of everything that All finds active and compares
// it with a later one. The other tests search the components without asking whether they are
// active, bring panels or dialogs on screen themselves and expect their items to end at full
// scale. Counts kept over all scenes make three of the tests fail when too few scenes, dialogs or
// panels were there to check.
template <class T>
std::vector<T*> All(World& world) {
    std::vector<T*> out;
    for (Component* c : world.components())
        if (auto* t = dynamic_cast<T*>(c); t && t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

struct Pose {
    Vec3 position, rotation, scale;
    // Position, rotation and scale must all be equal, so a change in just one of them counts as
    // motion.
    friend bool operator==(const Pose&, const Pose&) = default;
};

// Local values only: an object carried along by a moving parent does not count as moving itself.
Pose PoseOf(const GameObject& o) {
    return {o.transform().localPosition(), o.transform().localEulerAngles(),
            o.transform().localScale()};
}

TEST(ShippedAnimations, WhatSwaysDriftsOrBreathesMovesBetweenTwoMoments) {
    RegisterGameComponents();
    int scenesWithMotion = 0;
    for (const std::string& name : testing::ShippedSceneNames()) {
        SCOPED_TRACE(name);
        TestWorld tw;
        GameManager::Instance().Initialized = true;
        ASSERT_TRUE(tw.LoadScene(name));
        tw.StepSeconds(1.5);
        // References rather than bare pointers, since an object may be destroyed while the scene
        // runs on; the count below then skips it.
        std::vector<Ref<GameObject>> moving;
        std::vector<Pose> before;
        for (MRS_Manager* m : All<MRS_Manager>(tw.world())) {
            // Both lists are filled in step, so the same index means the same object.
            moving.emplace_back(&m->gameObject());
            before.push_back(PoseOf(m->gameObject()));
        }
        if (moving.empty()) continue;
        ++scenesWithMotion;
        tw.StepSeconds(2.5);  // longer than any pause between repetitions
        int moved = 0;
        for (std::size_t i = 0; i < moving.size(); ++i)
            moved += moving[i] && PoseOf(*moving[i].get()) != before[i];
        // One moving object is enough, as others may have finished or be resting when the second
        // pose is taken.
        EXPECT_GT(moved, 0) << "a second picture a moment later differs";
    }
    EXPECT_GE(scenesWithMotion, 8) << "the story and dress-up scenes move";
}

TEST(ShippedAnimations, EveryPopInLeavesItsItemsAtRestScale) {
    RegisterGameComponents();
    for (const std::string& name : testing::ShippedSceneNames()) {
        SCOPED_TRACE(name);
        TestWorld tw;
        GameManager::Instance().Initialized = true;
        ASSERT_TRUE(tw.LoadScene(name));
        tw.Step();
        // Panels waiting to be shown are shown here, one manager at a time, to see them pop.
        std::vector<UIAnimationsManager*> managers;
        // Gathered before anything is shown, since activating and stepping could change the
        // component list during the walk.
        for (Component* c : tw.world().components())
            if (auto* m = dynamic_cast<UIAnimationsManager*>(c)) managers.push_back(m);
        for (UIAnimationsManager* m : managers) {
            SCOPED_TRACE(m->gameObject().Path());
            // Goes up to the root, because an object is active in the scene only when all its
            // ancestors are.
            for (GameObject* o = &m->gameObject(); o; o = o->parent())
                o->SetActive(true);
            m->AnimEffect();
            tw.StepSeconds(4.0);
            // Without fromTo the items must end at 1. With it they must reach scaleTo, which the
            // last check also holds to 1: a scaleTo of 1.1 could pass for each item and still fail
            // there.
            const Vec3 rest = m->fromTo ? m->scaleTo : Vec3{1, 1, 1};
            for (const Ref<GameObject>& item : m->scaleAbleItems) {
                ASSERT_TRUE(item) << "every item is in the scene";
                EXPECT_TRUE(item->activeSelf()) << item->Path();
                EXPECT_EQ(item->transform().localScale(), rest) << item->Path();
            }
            EXPECT_EQ(rest, (Vec3{1, 1, 1})) << "buttons end at the size they were laid out at";
        }
    }
}

TEST(ShippedAnimations, AQuestionOpenedWhileTheGameIsPausedStillPopsIn) {
    RegisterGameComponents();
    int dialogs = 0;
    for (const std::string& name : testing::ShippedSceneNames()) {
        TestWorld tw;
        GameManager::Instance().Initialized = true;
        ASSERT_TRUE(tw.LoadScene(name));
        tw.StepSeconds(0.5);
        std::vector<PauseDialog*> found;
        for (Component* c : tw.world().components())
            if (auto* d = dynamic_cast<PauseDialog*>(c)) found.push_back(d);
        for (PauseDialog* dialog : found) {
            SCOPED_TRACE(name);
            ++dialogs;
            dialog->Open();
            // Stops the test if the game is not paused, as the pop-in would then prove nothing
            // about running at time scale 0.
            ASSERT_EQ(Time::timeScale(), 0.0f) << "the game stands still behind it";
            tw.StepSeconds(1.0);
            auto* popIn = dialog->gameObject().GetComponent<UIAnimationsManager>();
            ASSERT_NE(popIn, nullptr);
            for (const Ref<GameObject>& item : popIn->scaleAbleItems) {
                ASSERT_TRUE(item);
                // Checked through the hierarchy, so the panel around the item has to be showing
                // too.
                EXPECT_TRUE(item->activeInHierarchy()) << item->Path();
                EXPECT_EQ(item->transform().localScale(), (Vec3{1, 1, 1})) << item->Path();
            }
            // Closed again before the next dialog is opened or the next scene loaded.
            dialog->Resume();
        }
    }
    EXPECT_GE(dialogs, 8) << "every story and dress-up scene has its question";
}

TEST(ShippedAnimations, PanelsShownWhileThePlayStandsStillFinishGrowingAndSpinning) {
    RegisterGameComponents();
    int realTime = 0;
    for (const std::string& name : testing::ShippedSceneNames()) {
        TestWorld tw;
        GameManager::Instance().Initialized = true;
        ASSERT_TRUE(tw.LoadScene(name));
        tw.Step();
        std::vector<UIAnimationsManager*> managers;
        for (Component* c : tw.world().components())
            if (auto* m = dynamic_cast<UIAnimationsManager*>(c); m && m->ignoreTime)
                managers.push_back(m);
        for (UIAnimationsManager* m : managers) {
            SCOPED_TRACE(m->gameObject().Path());
            ++realTime;
            // Stopped before the panel is shown, so the whole animation has to run on real time.
            Time::SetTimeScale(0.0f);
            // Switched off first, so that a panel already showing gets a fresh enable as well.
            m->gameObject().SetActive(false);
            for (GameObject* o = &m->gameObject(); o; o = o->parent())
                o->SetActive(true);
            tw.StepSeconds(2.0);
            for (const Ref<GameObject>& item : m->scaleAbleItems) {
                ASSERT_TRUE(item);
                EXPECT_EQ(item->transform().localScale(), (Vec3{1, 1, 1})) << item->Path();
                if (m->animationType == AnimationType::forthAnimType) {
                    // The field is compared directly with the z angle, so it acts as the final
                    // angle in degrees and not as a number of turns.
                    EXPECT_FLOAT_EQ(item->transform().localEulerAngles().z, m->noOfRotations)
                        << item->Path() << " is not left half-turned";
                }
            }
            // Time runs again before the next manager or scene, which would otherwise begin
            // paused.
            Time::SetTimeScale(1.0f);
        }
    }
    EXPECT_GE(realTime, 8) << "the level panels and every pause question";
}

}  // namespace
}  // namespace henna::game
