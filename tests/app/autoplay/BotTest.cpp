// The player bot on small scenes: painting a colour layer contact by contact, scrolling a list
// to reach an item, and giving up with a clear line when a scene cannot go on.
#include "app/autoplay/Bot.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/RegisterGame.h"
#include "game/ads/KelvaneSDK.h"
#include "game/ads/NoVideoPanel.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/story/Drag.h"
#include "sdk/AdScreen.h"
#include "sdk/banner_network/BannerNetwork.h"
#include "sdk/video_network/VideoNetwork.h"
#include "tests/support/TempAssets.h"

namespace henna::autoplay {
namespace {

// Runs the bot before every frame, as the run loop does, until it stops the run, `done` holds
// or `seconds` of game time have passed. Returns the bot's exit code.
int Play(TestWorld& tw, Bot& bot, double seconds, const std::function<bool()>& done = {}) {
    const double until = tw.world().time().realtime + seconds;
    while (tw.world().time().realtime < until && !(done && done())) {
        // A bot that stops gets no further frame, so the clock stays at the moment it gave up; the
        // time checks below rely on that.
        if (!bot.BeforeFrame(tw.world())) break;
        tw.Step(1);
    }
    // Finish runs on every way out of the loop; when time or `done` ended the play, it is what
    // turns an unfinished story into exit code 1.
    return bot.Finish();
}

std::string LastLine(const std::ostringstream& out) {
    std::string text = out.str();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // With a single line rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
    return text.substr(text.rfind('\n') + 1);
}

// Fixture members outlive the worlds and bots local to each test, so the asset folder and the
// stream the bot prints to stay valid throughout.
class BotTest : public ::testing::Test {
  protected:
    // Scene files name components such as Drag by type, so the types must be registered before a
    // test loads a scene.
    void SetUp() override { game::RegisterGameComponents(); }
    [[nodiscard]] TestWorldOptions InAssets() const {
        TestWorldOptions options;
        options.assetDir = assets_.dir();
        return options;
    }
    testing::TempAssets assets_;
    std::ostringstream out_;
};

// A brush in the tray below a transparent mask: 34 contacts of +0.03 paint it fully.
constexpr const char* kMaskScene = R"({"objects": [
  {"name": "Canvas", "position": [270, 480], "size": [540, 960], "children": [
    {"name": "Mask", "tag": "Mask", "position": [0, -200], "size": [300, 300],
     "components": [{"type": "Image", "color": "#ffffff00"}, {"type": "BoxCollider2D"}]},
    {"name": "Brush", "tag": "MaskBrush", "position": [0, 350], "size": [80, 80],
     "components": [{"type": "Image", "raycastTarget": true},
                    {"type": "BoxCollider2D", "isTrigger": true},
                    {"type": "Drag", "isCanvasObject": true}]}]}]})";

TEST_F(BotTest, PaintsAColourLayerByTouchingItAgainAndAgainThenGivesUpWithoutANextButton) {
    assets_.Scene("Tools", kMaskScene);
    TestWorld tw(InAssets());
    ASSERT_TRUE(tw.LoadScene("Tools"));
    Image* mask = tw.Find("/Canvas/Mask")->GetComponent<Image>();
    GameObject* brush = tw.Find("/Canvas/Brush");
    Bot bot(out_);

    EXPECT_EQ(Play(tw, bot, 60.0), 1);

    // 33 contacts give 0.99 and the 34th 1.02, the first value at or above 1.0. A 35th would give
    // 1.05 and break the upper bound, so the pair of checks pins the count.
    EXPECT_GE(mask->color.a, 1.0f) << "every contact that began counted, once";
    EXPECT_LT(mask->color.a, 1.03f) << "the brush stopped at the first full coat";
    EXPECT_FALSE(brush->activeSelf()) << "the finished tool switched itself off";
    EXPECT_EQ(LastLine(out_),
              "autoplay: stuck in Tools: no tool to drag and no Next button for 30 s");
    // The 30 s without a tool or Next button leave 10 s for the painting; Play's own limit of 60 s
    // was not what ended the run.
    EXPECT_LT(tw.world().time().realtime, 40.0) << "gave up within bounded game time";
}

TEST_F(BotTest, ScrollsTheListByDraggingItToReachTheFirstFreeItem) {
    // Items 0 to 5 stored as locked: the first free dress sits beyond the visible part.
    TestWorld tw;
    // Both singletons are set before the scene loads, so the stored locks are in place when its
    // components start. Entries 0 to 5 are true and 6 is the first false, hence the expected dress
    // 6.
    game::GameManager::Instance().Initialized = true;
    game::SaveData::Instance().boyDressingProps.dressUnlocked = {true, true, true,  true,
                                                                 true, true, false, false};
    ASSERT_TRUE(tw.LoadScene("BoyDressing"));
    Bot bot(out_);

    // Stopped in the middle of the story, so the exit code says nothing here and is dropped.
    Play(tw, bot, 60.0, [&] { return out_.str().find("BoyDressing done") != std::string::npos; });

    EXPECT_NE(out_.str().find("autoplay: BoyDressing done, coins=1000"), std::string::npos)
        << out_.str();
    EXPECT_EQ(game::GameManager::Instance().selectedBoyDress, 6);
}

TEST_F(BotTest, ClosesAnInterstitialAsSoonAsItsCloseButtonShows) {
    TestWorld tw;
    ASSERT_TRUE(tw.LoadScene("MySplashScreen"));
    // The order matters: the splash scene brings the ad service, the wait lets it load an ad, and
    // only then does the scene change, with the service's instance still there afterwards.
    tw.StepSeconds(1.0);  // the ad service has an interstitial loaded by now
    ASSERT_TRUE(tw.LoadScene("Wedding"));
    game::KelvaneSDK* ads = game::KelvaneSDK::instance.get();
    ASSERT_NE(ads, nullptr);
    ads->AdBeforeGamePlay();
    tw.Step(1);
    ASSERT_TRUE(sdk::ActiveAd().has_value());
    const double shownAt = tw.world().time().realtime;
    Bot bot(out_);

    Play(tw, bot, 3.0, [] { return !sdk::ActiveAd().has_value(); });

    EXPECT_FALSE(sdk::ActiveAd().has_value());
    EXPECT_TRUE(tw.log().Contains("HandleAdClosed event received"));
    // Play would go on for 3 s, so a bot that merely ran out that time fails this bound.
    EXPECT_LT(tw.world().time().realtime - shownAt, 0.5) << "closed, not waited out";
}

TEST_F(BotTest, ClosesTheNoVideoPanelAndAsksAgainThenSaysTheFreeCoinsVideoNeverPaid) {
    // The ad service comes with the splash scene; neither network has a rewarded video.
    TestWorld tw;
    ASSERT_TRUE(tw.LoadScene("MySplashScreen"));
    // Both sources are cut after the service exists and before the bot starts. If either still
    // offered a rewarded video, a try could pay and the bot might not reach its fifth.
    sdk::VideoNetwork::Script().readyPlacements.clear();
    sdk::BannerNetwork::Script().rewardedLoads = false;
    tw.Step(2);
    ASSERT_TRUE(tw.LoadScene("GirlJewelry"));
    const int32_t coins = game::SaveData::Instance().Coins;
    Bot bot(out_);

    EXPECT_EQ(Play(tw, bot, 200.0), 1);

    EXPECT_EQ(LastLine(out_),
              "autoplay: stuck in GirlJewelry: the free-coins video paid nothing: no rewarded "
              "video was available in 5 tries");
    EXPECT_EQ(bot.noVideoPanelsClosed(), 5) << "each try's panel was closed by a press";
    EXPECT_EQ(bot.rewardedVideosSeen(), 0);
    bool panelLeft = false;
    // Inactive objects are included, so a panel that was only hidden would count as left over.
    tw.world().ForEachObject(
        [&](GameObject& o) { panelLeft |= o.GetComponent<game::NoVideoPanel>() != nullptr; },
        /*includeInactive=*/true);
    EXPECT_FALSE(panelLeft);
    EXPECT_EQ(game::SaveData::Instance().Coins, coins);
}

TEST_F(BotTest, ASceneThatFailsToLoadStopsTheBotWithTheLoadersReason) {
    // The menu's Play leads to a scene this assets folder does not have.
    assets_.Scene("Menu", R"({"objects": [
      {"name": "Canvas", "position": [270, 480], "size": [540, 960], "children": [
        {"name": "Play", "size": [200, 100],
         "components": [{"type": "Image", "raycastTarget": true},
           {"type": "Button", "onClick": [
             {"target": "/Menu", "component": "ZNT_MainMenu", "method": "PlayBtn"}]}]},
        {"name": "Loading", "active": false, "size": [540, 960], "children": [
          {"name": "Bar", "size": [400, 20], "components": [{"type": "Image"}]}]}]},
      {"name": "Menu", "components": [{"type": "ZNT_MainMenu", "NextScene": "GirlSpa",
        "menu_UI": {"fillBar": "/Canvas/Loading/Bar", "loadingPanel": "/Canvas/Loading"}}]}]})");
    TestWorld tw(InAssets());
    ASSERT_TRUE(tw.LoadScene("Menu"));
    Bot bot(out_);

    EXPECT_EQ(Play(tw, bot, 60.0), 1);

    // rfind with position 0 matches only at the start, making this a prefix test; whatever the
    // loader adds after the quoted text is left open.
    EXPECT_EQ(
        LastLine(out_).rfind("autoplay: stuck in Menu: Scene 'GirlSpa' could not be loaded", 0), 0u)
        << out_.str();
    EXPECT_LT(tw.world().time().realtime, 10.0) << "reported when the load failed";
}

TEST_F(BotTest, ASceneThatNeverMovesOnRunsOutOfTimeAndSaysWhatTheBotWasWaitingFor) {
    assets_.Scene("Still", R"({"objects": [{"name": "Canvas", "size": [540, 960]}]})");
    TestWorld tw(InAssets());
    ASSERT_TRUE(tw.LoadScene("Still"));
    BotSettings settings;
    // The budget shows up twice: as the 3 s in the message and as the clock reading at the end,
    // with 0.1 s of slack for whole frames.
    settings.sceneBudget = 3.0;
    Bot bot(out_, settings);

    EXPECT_EQ(Play(tw, bot, 60.0), 1);

    EXPECT_EQ(
        LastLine(out_),
        "autoplay: stuck in Still: no progress for 3 s while waiting for the scene to move on");
    EXPECT_NEAR(tw.world().time().realtime, 3.0, 0.1);
}

TEST_F(BotTest, ARunThatEndsBeforeTheStoryIsPlayedThroughIsNoSuccess) {
    assets_.Scene("Still", R"({"objects": [{"name": "Canvas", "size": [540, 960]}]})");
    TestWorld tw(InAssets());
    ASSERT_TRUE(tw.LoadScene("Still"));
    Bot bot(out_);

    // Play's one second runs out before the bot gives up by itself, so the last line comes from
    // Finish.
    EXPECT_EQ(Play(tw, bot, 1.0), 1);
    EXPECT_EQ(LastLine(out_),
              "autoplay: stuck in Still: the run ended before the story was played through");
}

}  // namespace
}  // namespace henna::autoplay
