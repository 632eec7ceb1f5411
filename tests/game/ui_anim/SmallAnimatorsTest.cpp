// The small animators: pulse, spin, scroll-position keeper, the music that survives scene
// loads, and the one-message-at-a-time tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/media/AudioSource.h"
#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGame.h"
#include "game/ui_anim/BgSoundController.h"
#include "game/ui_anim/GameTutorial.h"
#include "game/ui_anim/ObjectRotator.h"
#include "game/ui_anim/ScalePingPong.h"
#include "game/ui_anim/ScrollerManager.h"
#include "tests/support/TempAssets.h"

namespace henna::game {
namespace {

// Steps small behaviours frame by frame and reads back what they did to scales, angles, positions,
// music and messages. Most tests build their objects in code; those about omitted scene fields or
// music across loads write short JSON scenes to temporary assets. For these the component types
// are registered and the asset directory is set before the scene is loaded by name. Durations are
// checked by counting frames at 60 a second. The tutorial tests share a fixture that has already
// shown its first message when a test begins.
TEST(ScalePingPong, WithoutWaitingPulsesBetweenNinetyAndAHundredPercentWithoutPause) {
    TestWorld tw;
    GameObject* o = tw.Create("Tool");
    o->transform().SetLocalScale({2, 2, 1});
    auto* pulse = o->AddComponent<ScalePingPong>();
    pulse->MoveSpeed = 0.5f;
    tw.Step();
    float lowest = 2.0f;
    float highest = 0.0f;
    int framesAtFull = 0;
    for (int i = 0; i < 240; ++i) {
        tw.Step();
        const float s = o->transform().localScale().x;
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
        if (s == 2.0f) ++framesAtFull;
        EXPECT_EQ(o->transform().localScale().y, s);
    }
    EXPECT_FLOAT_EQ(lowest, 1.8f);
    EXPECT_FLOAT_EQ(highest, 2.0f);
    // 0.2 of scale at 0.5 a second down and up again: a pulse every 0.8 s, never resting.
    EXPECT_LE(framesAtFull, 6);
}

TEST(ScalePingPong, WithWaitingRestsAtFullSizeForTheWaitInRealTime) {
    TestWorld tw;
    GameObject* o = tw.Create("Tool");
    auto* pulse = o->AddComponent<ScalePingPong>();
    pulse->MoveSpeed = 0.5f;
    pulse->canWait = true;
    pulse->waitTime = 1.0f;
    tw.Step();
    // At half speed the 0.1 down and 0.1 up take 0.4 s of game time, or 0.8 s of real time. With
    // the 1 s rest a round lasts 1.8 s, so 5 s hold at least two.
    Time::SetTimeScale(0.5f);  // the pulse slows down, the rest does not
    std::vector<bool> atFull;
    for (int i = 0; i < 60 * 5; ++i) {
        tw.Step();
        atFull.push_back(o->transform().localScale().x == 1.0f);
    }
    // Set back as soon as the stepping is done; the checks below use only the recorded frames.
    Time::SetTimeScale(1.0f);
    // Longest run at full size: the rest of 1.0 s of real time (60 frames), give or take one.
    int run = 0;
    int longest = 0;
    for (bool full : atFull) {
        // A frame below full size sets the run back to 0: full, full, small, full counts 1, 2, 0,
        // 1, and the longest is 2.
        run = full ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    // A rest that followed the halved game time would last 120 frames, far outside the two
    // allowed.
    EXPECT_NEAR(longest, 60, 2);
    EXPECT_FALSE(std::all_of(atFull.begin(), atFull.end(), [](bool b) { return b; }));
}

TEST(ObjectRotator, KeepsTheAngleWithinAFullTurnAndTheOtherAxesAsTheyWere) {
    struct Case {
        Axis axis;
        float speed;
    };
    const Case cases[] = {
        {Axis::Z, 400.0f}, {Axis::Z, -250.0f}, {Axis::Y, 90.0f}, {Axis::X, -720.0f}};
    for (const Case& c : cases) {
        TestWorld tw;
        GameObject* o = tw.Create("Spinner");
        // Three different angles, so that a mix-up of the axes shows.
        o->transform().SetLocalEulerAngles({10, 20, 30});
        auto* spin = o->AddComponent<ObjectRotator>();
        spin->RotateAxis = c.axis;
        spin->RotarSpeed = c.speed;
        float previous = 0.0f;
        // In 20 s a speed of 400 makes 8000 degrees, over 22 turns, so the wrap is passed many
        // times.
        for (int i = 0; i < 60 * 20; ++i) {
            tw.Step();
            // The limit is on the size of the angle, so turning backwards may give values down to
            // just above -360.
            EXPECT_LT(std::fabs(spin->angle()), 360.0f);
            // Taken after the second step, when a speed of 400 has turned it by no more than about
            // 13 degrees: no wrap yet, and the sign still tells the direction.
            if (i == 1) previous = spin->angle();
        }
        EXPECT_EQ(std::signbit(previous), std::signbit(c.speed)) << "spins the way of its speed";
        const Vec3 e = o->transform().localEulerAngles();
        // The turning axis holds the spinner's own angle, not that angle added to the starting
        // one. For Z this means x stays 10, y stays 20 and z equals angle().
        EXPECT_EQ(c.axis == Axis::X ? spin->angle() : 10.0f, e.x);
        EXPECT_EQ(c.axis == Axis::Y ? spin->angle() : 20.0f, e.y);
        EXPECT_EQ(c.axis == Axis::Z ? spin->angle() : 30.0f, e.z);
    }
}

TEST(ObjectRotator, ASceneThatNamesNoAxisSpinsAboutX) {
    henna::testing::TempAssets assets;
    // RotateAxis is left out on purpose, so the axis comes from the component's default.
    assets.Scene("Spin", R"({"objects": [{"name": "Wheel", "components": [
        {"type": "ObjectRotator", "RotarSpeed": 90}]}]})");
    // The scene names its components by text, so the types must be registered before it is loaded.
    RegisterGameComponents();
    TestWorldOptions options;
    options.assetDir = assets.dir();
    TestWorld tw(options);
    ASSERT_TRUE(tw.LoadScene("Spin"));
    tw.StepSeconds(1.0);
    const Vec3 e = tw.world().FindByPath("/Wheel")->transform().localEulerAngles();
    // 90 degrees a second for one second; a frame is 1.5 degrees, so the slack is a little over
    // one frame.
    EXPECT_NEAR(e.x, 90.0f, 2.0f);
    EXPECT_EQ(e.z, 0.0f);
}

TEST(ScrollerManager, FirstEnableLeavesTheListAndLaterEnablesBringItBack) {
    TestWorld tw;
    GameObject* list = tw.Create("List");
    // Placed before the component is added, because the first enable must find the position it is
    // to remember.
    list->transform().SetPosition({120, 300, 0});
    list->AddComponent<ScrollerManager>();
    EXPECT_EQ(list->transform().position(), (Vec3{120, 300, 0}));
    // Scrolled once each way. The second round also shows that an enable does not store the
    // scrolled place over the remembered one.
    for (float scrolled : {-400.0f, 900.0f}) {
        list->transform().SetPosition({120, scrolled, 0});
        list->SetActive(false);
        list->SetActive(true);
        EXPECT_EQ(list->transform().position(), (Vec3{120, 300, 0}));
    }
}

TEST(BgSoundController, SecondMusicArrivingWithANewSceneRemovesItsOwnObject) {
    henna::testing::TempAssets assets;
    const char* scene = R"({"objects": [{"name": "Music", "components": [
        {"type": "AudioSource", "clip": "menu_music", "loop": true, "playOnAwake": true},
        {"type": "BgSoundController"}]}]})";
    // Both scenes hold the same object, so loading B brings a second controller while the first is
    // still alive.
    assets.Scene("A", scene);
    assets.Scene("B", scene);
    RegisterGameComponents();
    TestWorldOptions options;
    options.assetDir = assets.dir();
    TestWorld tw(options);
    ASSERT_TRUE(tw.LoadScene("A"));
    tw.Step();
    BgSoundController* first = BgSoundController::Instance();
    ASSERT_NE(first, nullptr);
    auto* music = first->gameObject().GetComponent<AudioSource>();
    EXPECT_TRUE(music->isPlaying());

    ASSERT_TRUE(tw.LoadScene("B"));
    tw.Step();
    // The first controller must have survived, which also keeps the music pointer taken before the
    // load valid.
    EXPECT_EQ(BgSoundController::Instance(), first);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->playCount(), 1) << "the music goes on, not from the start";
    int musicObjects = 0;
    // Counted by name, as the kept object and a newcomer that stayed would both be called Music.
    tw.world().ForEachObject([&](GameObject& o) { musicObjects += o.name() == "Music"; }, true);
    EXPECT_EQ(musicObjects, 1);
}

TEST(BgSoundController, ALaterSceneWithAnotherTuneOrMusicOfItsOwnEndsTheKeptTune) {
    // A kept spa tune, then a scene with: the same tune; a controller with another tune; its
    // own music and no controller (the menu, the wedding band).
    struct Case {
        const char* scene;
        const char* keptTune;  // nullptr: nothing is kept
    };
    // Builds a scene with one looping tune; without the controller flag the object has only its
    // AudioSource, as for Menu below.
    const auto music = [](const char* clip, bool controller) {
        return std::string(R"({"objects": [{"name": "Music", "components": [)") +
               (controller ? R"({"type": "BgSoundController"}, )" : "") +
               R"({"type": "AudioSource", "clip": ")" + clip +
               R"(", "loop": true, "playOnAwake": true}]}]})";
    };
    henna::testing::TempAssets assets;
    assets.Scene("BrideSpa", music("music_spa", true));
    assets.Scene("GroomSpa", music("music_spa", true));
    assets.Scene("Makeup", music("dressup_music", true));
    assets.Scene("Menu", music("menu_music", false));
    RegisterGameComponents();
    for (const Case c :
         {Case{"GroomSpa", "music_spa"}, Case{"Makeup", "dressup_music"}, Case{"Menu", nullptr}}) {
        SCOPED_TRACE(c.scene);
        TestWorldOptions options;
        options.assetDir = assets.dir();
        // A new world for each case, so that every one begins with only the bride's tune kept.
        TestWorld tw(options);
        ASSERT_TRUE(tw.LoadScene("BrideSpa"));
        tw.Step();
        // After the next load this pointer is only compared, not followed, since its source may be
        // gone by then.
        AudioSource* spa = BgSoundController::Instance()->gameObject().GetComponent<AudioSource>();
        ASSERT_TRUE(tw.LoadScene(c.scene));
        tw.Step();

        // Every object is searched, not just the controller's, so an old tune left playing beside
        // the new one is found.
        std::vector<AudioSource*> playing;
        tw.world().ForEachObject(
            [&](GameObject& o) {
                if (auto* s = o.GetComponent<AudioSource>(); s && s->isPlaying())
                    playing.push_back(s);
            },
            true);
        ASSERT_EQ(playing.size(), 1u) << "one tune at a time";
        BgSoundController* kept = BgSoundController::Instance();
        if (!c.keptTune) {
            // Menu has no controller, so the kept one must be gone and the only tune playing is
            // the scene's own.
            EXPECT_EQ(kept, nullptr);
            EXPECT_EQ(playing[0]->clip, "menu_music");
            continue;
        }
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->gameObject().GetComponent<AudioSource>(), playing[0]);
        EXPECT_EQ(playing[0]->clip, c.keptTune);
        // A controller that took over must itself be ready to outlive the next load.
        EXPECT_TRUE(kept->gameObject().keptAcrossLoads());
        // Compared as strings, by their text. GroomSpa must go on with the very same source,
        // Makeup with a different one.
        EXPECT_EQ(playing[0] == spa, std::string(c.keptTune) == "music_spa")
            << "the same tune plays on; another replaces it";
        EXPECT_EQ(playing[0]->playCount(), 1);
    }
}

// Builds a hidden panel with three hidden messages as its children, entered in the tutorial in
// order, so that step n belongs to index n. A message is visible only when both it and the panel
// are active. The single step at the end of the constructor lets the tutorial start, which shows
// the panel and message 0.
struct TutorialFixture : ::testing::Test {
    TutorialFixture() {
        panel = tw.Create("Panel");
        panel->SetActive(false);
        GameObject* root = tw.Create("Tutorial");
        tutorial = root->AddComponent<GameTutorial>();
        for (int i = 0; i < 3; ++i) {
            GameObject* m = tw.Create("Message", panel);
            m->SetActive(false);
            messages.push_back(m);
            tutorial->Instruction.emplace_back(m);
        }
        tutorial->MsgPanel = panel;
        tw.Step();
    }
    TestWorld tw;
    GameObject* panel = nullptr;
    GameTutorial* tutorial = nullptr;
    std::vector<GameObject*> messages;
};

TEST_F(TutorialFixture, ShowsOneMessageAtATimeThreeSecondsApart) {
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(messages[0]->activeSelf());
    tutorial->ShowInstruction(2);  // step 1 is expected first: ignored
    EXPECT_TRUE(messages[0]->activeSelf());
    Time::SetTimeScale(0.0f);  // a paused game is resumed by the tutorial
    // The call hides the panel and message 0 at once; message 1 follows only after the delay.
    tutorial->ShowInstruction(1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(messages[0]->activeSelf());
    tutorial->ShowInstruction(1);  // the same step again does nothing
    // 2.9 s is just short of the three seconds and the 0.2 s after it just beyond, which pins the
    // delay from both sides.
    tw.StepSeconds(2.9);
    EXPECT_FALSE(messages[1]->activeSelf());
    tw.StepSeconds(0.2);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(messages[1]->activeSelf());
    EXPECT_FALSE(messages[0]->activeSelf()) << "the first message went only once";

    tutorial->ShowInstruction(2);
    tw.StepSeconds(3.1);
    // Index 3 lies past the three messages, so this step only closes message 2 and has nothing to
    // show after its delay.
    tutorial->ShowInstruction(3);
    tw.StepSeconds(3.5);
    EXPECT_FALSE(panel->activeSelf()) << "after the last step the panel stays hidden";
    for (GameObject* m : messages)
        EXPECT_FALSE(m->activeSelf());
}

TEST_F(TutorialFixture, StepBeyondTheMessagesIsSafe) {
    // A scene calling steps past the end of its messages: nothing to show, nothing broken.
    tutorial->Instruction.resize(1);
    // With the list cut to one entry, step 1 already has no message. The wait runs past the three
    // seconds, so the delayed part meets the short list as well.
    tutorial->ShowInstruction(1);
    tw.StepSeconds(3.5);
    // Next in order, so it is not turned away as a step out of turn; the panel must stay hidden.
    tutorial->ShowInstruction(2);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace henna::game
