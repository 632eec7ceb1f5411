// Tapping a makeover tool: it goes over its targets by itself with the contacts a drag makes,
// so a whole task scene played by taps pays what the bot's drags pay and ends the same way.
// What counts as a tap, the setting that turns it off, and a second tap that stops it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "app/autoplay/Bot.h"
#include "app/autoplay/SceneView.h"
#include "engine/physics/Collider2D.h"
#include "engine/services/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/RegisterGame.h"
#include "game/core/SaveData.h"
#include "game/story/Drag.h"
#include "game/story/ToolTap.h"
#include "tests/game/story/StoryPlay.h"
#include "tests/support/DailyRewardWindow.h"

namespace henna::game {
namespace {

using testing::GripOf;

// ---- a whole task scene: taps against the bot's drags ----------------------------------

// What a treatment leaves behind: every tagged object's state, and the coins.
struct Outcome {
    std::map<std::string, std::string> objects;
    int coins = 0;
};

Outcome Observe(World& world) {
    Outcome out;
    world.ForEachObject(
        [&](GameObject& o) {
            if (o.tag().empty()) return;
            std::ostringstream s;
            s << "active=" << o.activeSelf();
            if (auto* box = o.GetComponent<BoxCollider2D>()) s << " collider=" << box->enabled();
            if (auto* body = o.GetComponent<Rigidbody2D>())
                s << " body=" << static_cast<int>(body->bodyType);
            if (auto* image = o.GetComponent<Image>())
                s << " alpha=" << std::lround(image->color.a * 1000);
            out.objects[o.Path()] = s.str();
        },
        /*includeInactive=*/true);
    out.coins = SaveData::Instance().Coins;
    return out;
}

bool NextShows(World& world) {
    return autoplay::PressableButtonCalling(world, "Next") != nullptr;
}

// Frames until `done` holds, at most `seconds` of game time; `each` runs before every frame.
bool StepUntil(TestWorld& tw, double seconds, const std::function<bool()>& done,
               const std::function<void()>& each = {}) {
    const double until = tw.world().time().time + seconds;
    while (!done()) {
        if (tw.world().time().time > until) return false;
        if (each) each();
        tw.Step(1);
    }
    return true;
}

// Coins are paid into the record in steps after the last treatment: let them land.
constexpr double kSettleSeconds = 4.0;

Outcome PlayedByTheBot(const std::string& scene) {
    TestWorld tw;
    EXPECT_TRUE(tw.LoadScene(scene));
    std::ostringstream lines;
    autoplay::Bot bot(lines);
    EXPECT_TRUE(StepUntil(
        tw, 120.0, [&] { return NextShows(tw.world()); }, [&] { bot.BeforeFrame(tw.world()); }))
        << lines.str();
    tw.StepSeconds(kSettleSeconds);
    return Observe(tw.world());
}

Outcome PlayedByTaps(const std::string& scene) {
    TestWorld tw;
    EXPECT_TRUE(tw.LoadScene(scene));
    int taps = 0;
    const auto tapReadyTools = [&] {
        for (Component* c : tw.world().components()) {
            auto* tool = dynamic_cast<Drag*>(c);
            if (!tool || !tool->isActiveAndEnabled() || tool->taskDone || tool->goingByItself())
                continue;
            if (tw.world().pointer().HitTest(GripOf(&tool->gameObject())) != &tool->gameObject())
                continue;
            tw.Tap(GripOf(&tool->gameObject()));
            ++taps;
            return;
        }
    };
    EXPECT_TRUE(StepUntil(
        tw, 120.0, [&] { return NextShows(tw.world()); }, tapReadyTools));
    EXPECT_GT(taps, 0);
    tw.StepSeconds(kSettleSeconds);
    return Observe(tw.world());
}

class TapAgainstDrag : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { RegisterGameComponents(); }
};

TEST_P(TapAgainstDrag, TapsPayTheSameCoinsAndLeaveTheSameStateAsTheBotsDrags) {
    const Outcome dragged = PlayedByTheBot(GetParam());
    const Outcome tapped = PlayedByTaps(GetParam());
    EXPECT_GT(dragged.coins, 0) << "the bot finished the treatments";
    EXPECT_EQ(tapped.coins, dragged.coins);
    EXPECT_EQ(tapped.objects, dragged.objects);
}

INSTANTIATE_TEST_SUITE_P(TaskScenes, TapAgainstDrag,
                         ::testing::Values("GirlSpa", "BoySpa", "GirlMehndi", "BoyMehndi"));

// ---- one tool on a small scene -----------------------------------------------------------

constexpr Vec2 kRest{270, 820};

struct TweezerFixture : ::testing::Test {
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            GameObject* hair = tw.Create("Hair" + std::to_string(i));
            hair->SetTag("EyeBrow");
            hair->transform().SetPosition({180.0f + 90.0f * i, 300, 0});
            hair->transform().SetSize({20, 30});
            hair->AddComponent<BoxCollider2D>();
            hairs[i] = hair;
        }
        GameObject* o = tw.Create("Tweezer");
        o->SetTag("Tweezer");
        o->transform().SetPosition({kRest.x, kRest.y, 0});
        o->transform().SetSize({40, 40});
        o->AddComponent<Image>()->raycastTarget = true;
        o->AddComponent<BoxCollider2D>()->isTrigger = true;
        tool = o->AddComponent<Drag>();
        tool->totalTriggers = 3;
        tw.Step(2);
    }
    [[nodiscard]] int Plucked() const {
        int n = 0;
        for (GameObject* hair : hairs)
            n += hair->GetComponent<BoxCollider2D>()->enabled() ? 0 : 1;
        return n;
    }
    [[nodiscard]] Vec2 At() const { return TestWorld::CenterOf(&tool->gameObject()); }

    TestWorld tw;
    GameObject* hairs[3] = {};
    Drag* tool = nullptr;
};

TEST_F(TweezerFixture, ATappedTweezerPlucksEveryHairByItselfAndSwitchesOff) {
    tw.Tap(kRest);
    EXPECT_TRUE(tool->goingByItself());
    EXPECT_NE(At(), kRest) << "on its way";
    ASSERT_TRUE(StepUntil(tw, 10.0, [&] { return tool->taskDone; }));
    EXPECT_EQ(Plucked(), 3);
    EXPECT_FALSE(tool->gameObject().activeSelf());
}

TEST_F(TweezerFixture, ASecondTapWhileItGoesSendsItBackToRestAtOnce) {
    tw.Tap(kRest);
    ASSERT_TRUE(StepUntil(tw, 10.0, [&] { return Plucked() == 1; }));
    tw.Tap(At());
    EXPECT_FALSE(tool->goingByItself());
    EXPECT_EQ(At(), kRest);
    tw.StepSeconds(2.0);
    EXPECT_EQ(At(), kRest) << "the tap that stopped it did not start it again";
    EXPECT_EQ(Plucked(), 1);
    EXPECT_FALSE(tool->taskDone);
}

// A double tap: the second comes while the tool has only just set off, still under the
// finger and within the time and distance of a tap. It sends the tool home, and its release
// is not taken for a new tap that would start it again.
TEST_F(TweezerFixture, AQuickSecondTapSendsItHomeAndDoesNotStartItAgain) {
    tw.Tap(kRest);
    ASSERT_TRUE(tool->goingByItself());
    // A few points from the first press, toward the tool that has moved a frame's way.
    const Vec2 gone = At() - kRest;
    const float away = std::hypot(gone.x, gone.y);
    ASSERT_GT(away, 0.0f);
    ASSERT_LT(away, 20.0f + ToolTap::kTapDistance) << "the tool is still under the finger";
    tw.Tap(kRest + gone * (ToolTap::kTapDistance * 0.75f / away));
    EXPECT_FALSE(tool->goingByItself());
    EXPECT_EQ(At(), kRest);
    tw.StepSeconds(2.0);
    EXPECT_FALSE(tool->goingByItself());
    EXPECT_EQ(At(), kRest);
    EXPECT_EQ(Plucked(), 0);
}

struct NotATap {
    const char* what;
    bool setting;
    double heldSeconds;
    float moved;
};

class TweezerNotTapped : public TweezerFixture, public ::testing::WithParamInterface<NotATap> {};

TEST_P(TweezerNotTapped, ReturnsToRestAndTouchesNothing) {
    const NotATap c = GetParam();
    ToolTap::SetEnabled(c.setting);
    tw.Press(kRest);
    tw.StepSeconds(c.heldSeconds);
    tw.DragTo({kRest.x + c.moved, kRest.y}, 2);
    tw.Release();
    EXPECT_FALSE(tool->goingByItself()) << c.what;
    EXPECT_EQ(At(), kRest) << c.what;
    tw.StepSeconds(2.0);
    EXPECT_EQ(Plucked(), 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, TweezerNotTapped,
                         ::testing::Values(NotATap{"tapping switched off in the settings", false,
                                                   0.0, 0.0f},
                                           NotATap{"held too long", true, 0.4, 0.0f},
                                           NotATap{"moved too far", true, 0.0, 20.0f}));

TEST(ToolTapSetting, TheMenuSwitchTurnsTappingOffAndTheChoiceOutlivesTheRun) {
    RegisterGameComponents();
    TestWorld tw;
    ASSERT_TRUE(tw.LoadScene("MyMainMenu"));
    tw.Step(2);
    henna::testing::CloseDailyRewardWindow(tw);
    tw.WaitUntilTappable(tw.Find("/Canvas/MenuPanel/Settings"));  // the menu pops in
    tw.TapObject(tw.Find("/Canvas/MenuPanel/Settings"));
    GameObject* toggle = tw.Find("/Canvas/SettingsPanel/Panel/TapTools");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(ToolTap::Enabled()) << "on until the player turns it off";
    EXPECT_TRUE(tw.Find("/Canvas/SettingsPanel/Panel/TapTools/On")->activeSelf());

    tw.TapObject(toggle);
    EXPECT_FALSE(ToolTap::Enabled());
    EXPECT_FALSE(tw.Find("/Canvas/SettingsPanel/Panel/TapTools/On")->activeSelf());
    EXPECT_TRUE(tw.Find("/Canvas/SettingsPanel/Panel/TapTools/Off")->activeSelf());
    Prefs::Reload();  // what the next start of the game reads
    EXPECT_FALSE(ToolTap::Enabled());

    tw.TapObject(toggle);
    Prefs::Reload();
    EXPECT_TRUE(ToolTap::Enabled());
}

}  // namespace
}  // namespace henna::game
