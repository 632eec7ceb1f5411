/*
 * Drives KelvaneSDK against scripted ad networks and checks what the player sees, what is logged
 * and counted, and when a reward is paid. A test first scripts the networks, then creates the
 * service, whose first frame starts it and sends its requests; after that, time passes only by
 * stepping the world. Calls on the service put an ad on screen, AdOverlay draws it, and the
 * networks' notifications come back through the service to the handlers attached to
 * rewarderVideoEvent. The networks' scripts and the service instance are global, so each test
 * begins by resetting the networks.
 */
#include "game/ads/KelvaneSDK.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/PointerRouter.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/RegisterGame.h"
#include "game/ads/AdOverlay.h"
#include "sdk/AdPlatform.h"
#include "sdk/AdScreen.h"
#include "sdk/banner_network/BannerNetwork.h"
#include "sdk/banner_network/BannerView.h"
#include "sdk/banner_network/InterstitialAd.h"
#include "sdk/banner_network/RewardBasedVideoAd.h"
#include "sdk/video_network/VideoNetwork.h"
#include "tests/support/TempAssets.h"

namespace henna::game {
namespace {

// Analytics event names, compared whole: a change of spelling in the service must be made here
// too, or the counts fall to zero.
constexpr const char* kShown = "iOS Admob Inerstital : Shown";
constexpr const char* kNotShown = "iOS Admob Inerstital : Not Shown";

// Reads from the source tree, so the tests use the panel the game ships and not a copy. A file
// that cannot be opened gives an empty text, which shows up only when the prefab is used.
std::string ShippedPrefab(const char* name) {
    std::ifstream in(std::string(HENNA_SOURCE_DIR) + "/assets/prefabs/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh run with the shipped no-video panel, and a service created in code. Tests script
// the networks through sdk::BannerNetwork::Script() and sdk::VideoNetwork::Script() before
// the service starts (its first frame), and step frames to let time pass.
class AdServiceTest : public ::testing::Test {
  protected:
    // The world needs the asset folder, so it is built from assets, which is declared before it.
    // The prefab and scenes are written afterwards, in time for the tests that load them.
    AdServiceTest() : tw(Options(assets)) {
        RegisterGameComponents();
        sdk::ResetAll();
        assets.Prefab("NoVideoPanel", ShippedPrefab("NoVideoPanel"));
        // Here the service comes from a scene, as it needs the panel template that services made
        // by Create() go without. The other scene has no service, so one found after loading it
        // must have been carried over.
        assets.Scene("Panel", R"({"objects": [{"name": "Holder", "components": [
            {"type": "KelvaneSDK", "videoPanelTemplate": "NoVideoPanel"}]}]})");
        assets.Scene("Elsewhere", R"({"objects": [{"name": "Other"}]})");
    }

    // Static because it runs in the initializer list, while the fixture is still being built.
    static TestWorldOptions Options(const testing::TempAssets& a) {
        TestWorldOptions o;
        o.assetDir = a.dir();
        return o;
    }

    /// The service on a root object of its own, configured but not started yet.
    KelvaneSDK* Create(const char* name = "AdService") {
        // Adding the component does not start it, so fields set before the next step still take
        // part in the start.
        KelvaneSDK* ads = tw.Create(name)->AddComponent<KelvaneSDK>();
        ads->appid = "app-7";
        ads->bannerID = "banner-7";
        ads->interestitialID = "interstitial-7";
        ads->admobRewarded = "rewarded-7";
        ads->videoNetworkIdAndroid = "game-7";
        ads->bundleIdentifier = "com.henna.test";
        ads->moreGames = "https://example.com/more";
        return ads;
    }
    /// A started service whose first interstitial and rewarded video have loaded.
    KelvaneSDK* Started() {
        KelvaneSDK* ads = Create();
        // A load takes half a second, so one second leaves it finished.
        tw.StepSeconds(1);
        return ads;
    }
    /// A button of the scene beneath the ads.
    Button* SceneButton() {
        GameObject* o = tw.Create("Play");
        o->transform().SetLocalPosition({270, 600, 0});
        o->transform().SetSize({300, 120});
        // Gives the button a surface that presses can hit; without it, a missing click would not
        // prove that the ad covers it.
        o->AddComponent<Image>()->raycastTarget = true;
        return o->AddComponent<Button>();
    }
    /// Steps until no full-screen ad is up (at most `seconds`).
    void UntilNoAd(double seconds = 30) {
        // Thirty seconds are 1800 frames. Running out of them is no failure by itself; the
        // caller's checks have to notice an ad still up.
        for (int i = 0; i < static_cast<int>(seconds * 60) && sdk::ActiveAd(); ++i)
            tw.Step();
        // One more frame lets what the closing set off be handled before the caller looks.
        tw.Step();
    }

    // Must stay above tw, since members are built in the order they are declared.
    testing::TempAssets assets;
    TestWorld tw;
    // What the attached handlers were told, in order; empty means that no reward was reported.
    std::vector<bool> rewards;
};

TEST_F(AdServiceTest, StartUpPreparesBothNetworksWithTestOrProductionUnits) {
    // Both modes run in one world, so each pass ends by destroying its service; otherwise the
    // second would find an instance in place and not become the live one.
    for (const bool isTest : {true, false}) {
        SCOPED_TRACE(isTest ? "test mode" : "production");
        sdk::ResetAll();
        KelvaneSDK* ads = Create(isTest ? "Test" : "Production");
        ads->isTest = isTest;
        ads->banner = true;
        // Cleared first, so that finding it set after the step proves the service did it.
        Platform::SetScreenNeverSleeps(false);
        // One frame is enough for the requests and their unit ids, but the loads are checked only
        // after the second that follows below.
        tw.Step();
        ASSERT_EQ(KelvaneSDK::instance.get(), ads);
        EXPECT_EQ(sdk::BannerNetwork::AppId(), "app-7");
        EXPECT_EQ(ads->interstitial->UnitId(), isTest ? ads->testInterstitialID : "interstitial-7");
        EXPECT_EQ(ads->rewardBasedVideo->UnitId(), isTest ? ads->testRewardedID : "rewarded-7");
        EXPECT_EQ(ads->bannerView->UnitId(), isTest ? ads->testBannerID : "banner-7");
        EXPECT_EQ(ads->bannerView->Size(), sdk::AdSize::SmartBanner);
        EXPECT_EQ(sdk::VideoNetwork::GameId(), "game-7");
        EXPECT_EQ(sdk::VideoNetwork::TestMode(), isTest);
        EXPECT_EQ(sdk::VideoNetwork::MetaData("gdpr", "consent"), "true");
        EXPECT_TRUE(Platform::ScreenNeverSleeps());
        EXPECT_TRUE(ads->gameObject().keptAcrossLoads());

        tw.StepSeconds(1);
        EXPECT_TRUE(ads->adLoaded);
        EXPECT_TRUE(tw.log().Contains("HandleAdLoaded event received"));
        EXPECT_TRUE(tw.log().Contains("HandleRewardBasedVideoLoaded event received"));
        EXPECT_TRUE(ads->bannerView->IsVisible());
        EXPECT_TRUE(ads->overlay()->bannerObject()->activeInHierarchy());
        tw.world().Destroy(&ads->gameObject());
        // The destroyed object is gone after a step, and with it the instance.
        tw.Step();
        EXPECT_EQ(KelvaneSDK::instance.get(), nullptr);
    }
}

TEST_F(AdServiceTest, TwoScenesWithAServiceLeaveTheFirstOneLive) {
    assets.Scene("A",
                 R"({"objects": [{"name": "AdService", "components": [{"type": "KelvaneSDK"}]}]})");
    assets.Scene("B", R"({"objects": [{"name": "AdService", "components": [{"type": "KelvaneSDK"}]},
                                      {"name": "Menu"}]})");
    ASSERT_TRUE(tw.LoadScene("A"));
    // Lets the first service start and load, so that its one log line is there to compare with at
    // the end.
    tw.StepSeconds(1);
    KelvaneSDK* first = KelvaneSDK::instance.get();
    ASSERT_NE(first, nullptr);
    // Goes through the game's own scene change, which keeps the first service while the new scene
    // brings another.
    SceneManager::LoadScene("B");
    tw.Step(3);
    ASSERT_NE(tw.Find("/Menu"), nullptr);
    int live = 0;
    // Counts live services by type: each matching component adds 1, so a surplus one would make it
    // 2.
    for (Component* c : tw.world().components())
        live += dynamic_cast<KelvaneSDK*>(c) != nullptr;
    EXPECT_EQ(live, 1);
    EXPECT_EQ(KelvaneSDK::instance.get(), first);
    EXPECT_EQ(tw.log().Count("HandleAdLoaded event received"), 1) << "the second never started";
}

TEST_F(AdServiceTest, WithNothingReadyAnInterstitialShowsNothingAndSaysSo) {
    sdk::BannerNetwork::Script().interstitialLoads = false;
    // Without this the plain video of the other network would stand in and an ad would appear.
    sdk::VideoNetwork::Script().readyPlacements.clear();
    KelvaneSDK* ads = Started();
    EXPECT_TRUE(tw.log().Contains("HandleFailedToReceiveAd event received with message: No fill"));
    ads->AdBeforeGamePlay();
    tw.Step();
    EXPECT_FALSE(sdk::ActiveAd());
    EXPECT_EQ(tw.analytics().Count(kNotShown), 1);
    EXPECT_EQ(tw.analytics().Count(kShown), 0);
    // A failed load is not retried.
    tw.StepSeconds(30);
    EXPECT_EQ(tw.log().Count("HandleFailedToReceiveAd event received"), 1);
}

TEST_F(AdServiceTest, WithoutAnInterstitialThePlainVideoOfTheVideoNetworkStandsIn) {
    sdk::BannerNetwork::Script().interstitialLoads = false;
    KelvaneSDK* ads = Started();
    ads->AdBeforeGamePlay();
    tw.Step();
    ASSERT_TRUE(sdk::ActiveAd());
    EXPECT_EQ(sdk::ActiveAd()->kind, sdk::AdKind::Video);
    // The event speaks of the interstitial alone, so it is counted as not shown although a video
    // plays.
    EXPECT_EQ(tw.analytics().Count(kNotShown), 1);
}

TEST_F(AdServiceTest,
       AShownInterstitialCoversTheSceneUntilClosedAndIsRequestedAgainTenSecondsLater) {
    KelvaneSDK* ads = Started();
    Button* play = SceneButton();
    ads->AdBeforeGamePlay();
    // Counted within the call itself, while the opened notification is looked for only after a
    // step.
    EXPECT_EQ(tw.analytics().Count(kShown), 1);
    tw.Step();
    ASSERT_TRUE(sdk::ActiveAd());
    EXPECT_TRUE(tw.log().Contains("HandleAdOpened event received"));
    AdOverlay* overlay = ads->overlay();
    ASSERT_TRUE(overlay->fullScreen()->activeInHierarchy());
    EXPECT_EQ(overlay->label()->text, "Sponsored");
    EXPECT_NE(overlay->countdown()->text.find(" s"), std::string::npos);

    // A scene built after the ad went up lies beneath it too.
    Button* later = SceneButton();
    tw.Step();
    tw.TapObject(&play->gameObject());
    // The two buttons lie on the same spot, so both taps try the same place. Their clicks are
    // added up because only the upper one could take a press.
    tw.TapObject(&later->gameObject());
    EXPECT_EQ(play->clickCount() + later->clickCount(), 0);

    ASSERT_TRUE(overlay->closeButton()->activeInHierarchy());
    tw.TapObject(overlay->closeButton());
    tw.Step();
    EXPECT_FALSE(sdk::ActiveAd());
    EXPECT_FALSE(overlay->fullScreen()->activeInHierarchy());
    EXPECT_TRUE(tw.log().Contains("HandleAdClosed event received"));
    // A closed interstitial is used up: flag and object are both dropped until the next one is
    // requested.
    EXPECT_FALSE(ads->adLoaded);
    EXPECT_EQ(ads->interstitial, nullptr);

    // The one load counted is still that of the start. At 9.5 s the wait of ten is not over, and
    // the further 1.5 s reach past 10.5, when the second load arrives.
    tw.StepSeconds(9.5);
    EXPECT_EQ(tw.log().Count("HandleAdLoaded event received"), 1);
    tw.StepSeconds(1.5);  // requested at 10 s, loaded half a second later
    EXPECT_EQ(tw.log().Count("HandleAdLoaded event received"), 2);
    EXPECT_TRUE(ads->adLoaded);
    tw.TapObject(&play->gameObject());
    // The same tap that did nothing under the ad now gives exactly one click, so the earlier zero
    // was the ad's doing.
    EXPECT_EQ(play->clickCount() + later->clickCount(), 1);
}

// As a publisher caps interstitials at the networks: at most one every so many seconds, the
// plain video standing in for one counting as one; a request sooner shows nothing.
TEST_F(AdServiceTest, InterstitialsComeAtMostOnceInTheirInterval) {
    KelvaneSDK* ads = Create();
    // Set before the first step, so the interval holds from the first interstitial on.
    ads->interstitialsEverySeconds = 180;
    tw.StepSeconds(1);
    // An interstitial adds to one count and a video in its place to the other. A request held back
    // adds to neither, so the sum stands still.
    auto shown = [&] { return tw.analytics().Count(kShown) + tw.analytics().Count(kNotShown); };
    // The ad plays to its end; the next interstitial is then requested and loaded.
    auto playOut = [&] {
        tw.Step();
        // A failed ASSERT in a lambda leaves only the lambda; the test goes on after the call.
        ASSERT_TRUE(sdk::ActiveAd());
        // Waits at most 3600 frames, one minute, for the ad to end by itself.
        for (int f = 0; f < 60 * 60 && sdk::ActiveAd(); ++f)
            tw.Step();
        ASSERT_FALSE(sdk::ActiveAd());
        // Covers the ten seconds before the next request and the half second of its load, so a
        // later refusal is due to the interval and not to an empty slot.
        tw.StepSeconds(12);
    };
    ads->AdBeforeGamePlay();
    EXPECT_EQ(tw.analytics().Count(kShown), 1);
    playOut();
    ads->AdBeforeGamePlay();  // well within three minutes
    tw.Step();
    EXPECT_FALSE(sdk::ActiveAd());
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(tw.log().Contains("Interstitial held back"));
    // At least 12 s have passed in playOut, so with these 180 the interval is surely over.
    tw.StepSeconds(180);
    ads->AdBeforeGamePlay();  // more than three minutes after the first
    EXPECT_EQ(tw.analytics().Count(kShown), 2);
    playOut();

    // With no interstitial loaded the plain video stands in, and counts as one too.
    ads->interstitial.reset();
    // Object and flag are cleared together, as they are after an ad is closed, so the service
    // takes the interstitial as not loaded.
    ads->adLoaded = false;
    tw.StepSeconds(181);
    ads->AdBeforeGamePlay();
    tw.Step();
    ASSERT_TRUE(sdk::ActiveAd());
    EXPECT_EQ(sdk::ActiveAd()->kind, sdk::AdKind::Video);
    playOut();
    const int before = shown();
    ads->AdBeforeGamePlay();
    EXPECT_EQ(shown(), before) << "held back after the video";
}

TEST_F(AdServiceTest, AnInterstitialThatCannotGoOnScreenIsNotReportedAsShown) {
    KelvaneSDK* ads = Started();
    // Takes the screen first, so the loaded interstitial is refused for want of room and not for
    // want of an ad.
    ads->ShowRewarderVideoAdVideoNetworkFirst();
    tw.Step();
    ASSERT_TRUE(sdk::ActiveAd());
    ads->AdBeforeGamePlay();
    EXPECT_EQ(tw.analytics().Count(kShown), 0);
    EXPECT_EQ(tw.analytics().Count(kNotShown), 1);
    EXPECT_TRUE(ads->interstitial->IsLoaded()) << "still there for the next chance";
}

TEST_F(AdServiceTest, ASkippedRewardedVideoPaysNothingAndTheNextFinishedOnePaysOnce) {
    // Holds one result, used up by the first video; the second then plays to its end and finishes.
    sdk::VideoNetwork::Script().nextResults = {sdk::ShowResult::Skipped};
    KelvaneSDK* ads = Started();
    ads->rewarderVideoEvent.Attach([this](bool result) { rewards.push_back(result); });

    ads->ShowRewarderVideoAdVideoNetworkFirst();
    tw.Step();
    EXPECT_EQ(ads->overlay()->label()->text, "Rewarded video");
    UntilNoAd();
    EXPECT_TRUE(
        tw.log().Contains("Video was skipped - Do NOT reward the player", LogLevel::Warning));
    EXPECT_TRUE(rewards.empty());
    // A skip leaves the flag set, and only the finished video clears it, which is why one reward
    // comes out of two requests.
    EXPECT_TRUE(ads->isRewardBasedAd) << "the reward stays pending";

    ads->ShowRewarderVideoAdVideoNetworkFirst();
    UntilNoAd();
    EXPECT_TRUE(tw.log().Contains("Video completed - Offer a reward to the player"));
    EXPECT_EQ(rewards, std::vector<bool>{true});
    EXPECT_FALSE(ads->isRewardBasedAd);
}

TEST_F(AdServiceTest, AFailedRewardedVideoIsAnErrorAndPaysNothing) {
    sdk::VideoNetwork::Script().nextResults = {sdk::ShowResult::Failed};
    KelvaneSDK* ads = Started();
    // Attached before the video is asked for, so a reward paid by mistake would be caught.
    ads->rewarderVideoEvent.Attach([this](bool result) { rewards.push_back(result); });
    ads->ShowRewarderVideoAdVideoNetworkFirst();
    UntilNoAd();
    EXPECT_TRUE(tw.log().Contains("Video failed to show", LogLevel::Error));
    EXPECT_TRUE(rewards.empty());
}

TEST_F(AdServiceTest, ClosingARewardedVideoEarlyPaysNothing) {
    KelvaneSDK* ads = Started();
    ads->rewarderVideoEvent.Attach([this](bool result) { rewards.push_back(result); });
    ads->ShowRewarderVideoAdVideoNetworkFirst();
    tw.Step();
    // The player's own tap ends the video here, where the skip test has the network report it;
    // both must lead to the same log line and no reward.
    tw.TapObject(ads->overlay()->closeButton());
    tw.Step(2);
    EXPECT_FALSE(sdk::ActiveAd());
    EXPECT_TRUE(tw.log().Contains("Video was skipped - Do NOT reward the player"));
    EXPECT_TRUE(rewards.empty());
}

TEST_F(AdServiceTest, EveryAttachedHandlerHearsTheRewardInOrderAndADetachedOneNothing) {
    KelvaneSDK* ads = Started();
    std::vector<int> heard;
    ads->rewarderVideoEvent.Attach([&](bool) { heard.push_back(1); });
    const int second = ads->rewarderVideoEvent.Attach([&](bool) { heard.push_back(2); });
    ads->rewarderVideoEvent.Attach([&](bool r) { heard.push_back(r ? 3 : -3); });
    ads->ShowRewarderVideoAdVideoNetworkFirst();
    tw.StepSeconds(2);
    // Detached while the video is already running, so the handlers are looked up when the reward
    // is raised and not when the video was asked for.
    ads->rewarderVideoEvent.Detach(second);
    UntilNoAd();
    // The third handler adds 3 for true and -3 for false, so the list also proves that the reward
    // was reported as granted.
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
}

TEST_F(AdServiceTest, TheBannerNetworkStandsInForRewardedVideosOnce) {
    // With no placement ready on the video network, the request falls through to the banner
    // network.
    sdk::VideoNetwork::Script().readyPlacements.clear();
    sdk::BannerNetwork::Script().reward = {2.5, "gems"};
    KelvaneSDK* ads = Started();
    ads->rewarderVideoEvent.Attach([this](bool result) { rewards.push_back(result); });
    ads->ShowRewarderVideoAdVideoNetworkFirst();
    UntilNoAd();
    EXPECT_TRUE(tw.log().Contains("HandleRewardBasedVideoOpened event received"));
    EXPECT_TRUE(tw.log().Contains("HandleRewardBasedVideoStarted event received"));
    EXPECT_TRUE(tw.log().Contains("HandleRewardBasedVideoRewarded event received for 2.5 gems"));
    EXPECT_TRUE(tw.log().Contains("HandleRewardBasedVideoClosed event received"));
    EXPECT_EQ(rewards, std::vector<bool>{true});

    // It is not requested again: with nothing else ready the next request shows nothing here.
    ads->ShowRewarderVideoAdVideoNetworkFirst();
    tw.Step();
    EXPECT_FALSE(sdk::ActiveAd());
    // The one load is that of the start, so a used rewarded video of this network is not replaced.
    EXPECT_EQ(tw.log().Count("HandleRewardBasedVideoLoaded event received"), 1);
}

TEST_F(AdServiceTest, RewardAmountsAreWrittenInGeneralForm) {
    sdk::VideoNetwork::Script().readyPlacements.clear();
    // The amount is a floating point number: 10.0 must be logged as "10", while 2.5 in the test
    // above keeps its fraction.
    sdk::BannerNetwork::Script().reward = {10.0, "coins"};
    KelvaneSDK* ads = Started();
    ads->ShowAdmobRewarded();  // no reward pending: logged, nothing raised
    UntilNoAd();
    EXPECT_TRUE(tw.log().Contains("HandleRewardBasedVideoRewarded event received for 10 coins"));
}

TEST_F(AdServiceTest, WithNoVideoAnywhereTheNoVideoPanelOpensAndItsButtonClosesIt) {
    // Both sources are shut off, as either one alone would still give a video and the panel would
    // stay away.
    sdk::VideoNetwork::Script().readyPlacements.clear();
    sdk::BannerNetwork::Script().rewardedLoads = false;
    ASSERT_TRUE(tw.LoadScene("Panel"));
    tw.StepSeconds(1);
    KelvaneSDK* ads = KelvaneSDK::instance.get();
    ASSERT_NE(ads, nullptr);
    ads->ShowRewarderVideoAdVideoNetworkFirst();
    // Looked up without a step in between: the panel is made within the call that found no video.
    GameObject* panel = tw.Find("/NoVideoPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(panel->Find("Panel/Message")->GetComponent<Text>()->text,
              "No video available right now");
    // No video will come, so the pending mark must go, or a later unrelated report would pay out.
    EXPECT_FALSE(ads->isRewardBasedAd);
    ASSERT_TRUE(tw.WaitUntilTappable(panel->Find("Panel/CloseBtn")));  // it pops in
    tw.TapObject(panel->Find("Panel/CloseBtn"));
    tw.Step();
    EXPECT_EQ(tw.Find("/NoVideoPanel"), nullptr);
}

TEST_F(AdServiceTest, WhereTheVideoNetworkIsUnsupportedItIsNeverAsked) {
    // The placements are left ready, so only the lack of support can turn the request away from
    // this network.
    sdk::VideoNetwork::Script().supported = false;
    KelvaneSDK* ads = Started();
    EXPECT_FALSE(sdk::VideoNetwork::IsInitialized());
    ads->ShowRewarderVideoAdVideoNetworkFirst();
    tw.Step();
    ASSERT_TRUE(sdk::ActiveAd());
    EXPECT_EQ(sdk::ActiveAd()->network, sdk::Network::Banner);
}

TEST_F(AdServiceTest, TheBannerShowsAndHidesOnlyWhenOneWasRequested) {
    // Has no banner requested, so showing and hiding must both pass without effect.
    KelvaneSDK* none = Started();
    none->ShowBanner();
    none->HideBanner();
    tw.Step();
    EXPECT_TRUE(sdk::BannerNetwork::VisibleBanners().empty());
    EXPECT_FALSE(none->overlay()->bannerObject()->activeInHierarchy());
    // The first service has to go before the next is created, since only one can be live.
    tw.world().Destroy(&none->gameObject());
    tw.Step();

    KelvaneSDK* ads = Create("WithBanner");
    ads->banner = true;
    ads->bannerSize = BannerSize::Banner;
    ads->bannerPosition = sdk::AdPosition::Top;
    tw.StepSeconds(1);
    GameObject* strip = ads->overlay()->bannerObject();
    ASSERT_TRUE(strip->activeInHierarchy());
    EXPECT_EQ(strip->transform().worldRect().size, (Vec2{320, 50}));
    // The vertical axis runs downwards from the top edge, so a top of 0 puts the strip at the
    // upper rim.
    EXPECT_FLOAT_EQ(strip->transform().worldRect().top(), 0.0f);
    EXPECT_EQ(tw.world().pointer().HitTest(strip->transform().worldRect().center), nullptr)
        << "the banner takes no presses";
    ads->HideBanner();
    tw.Step();
    EXPECT_FALSE(strip->activeInHierarchy());
    ads->ShowBanner();
    tw.Step();
    EXPECT_TRUE(strip->activeInHierarchy());
}

TEST_F(AdServiceTest, NotificationsFromTheNetworksThreadsAreHandledOnTheMainThread) {
    // Makes both networks notify from a thread of their own, so a handler run directly in the
    // notification would record a foreign thread id.
    sdk::BannerNetwork::Script().deliverOnWorkerThread = true;
    sdk::VideoNetwork::Script().deliverOnWorkerThread = true;
    KelvaneSDK* ads = Started();
    EXPECT_TRUE(ads->adLoaded);
    std::vector<std::thread::id> threads;
    ads->rewarderVideoEvent.Attach([&](bool) { threads.push_back(std::this_thread::get_id()); });
    ads->ShowRewarderVideoAdVideoNetworkFirst();
    UntilNoAd();
    sdk::VideoNetwork::Script().readyPlacements.clear();
    ads->ShowRewarderVideoAdVideoNetworkFirst();  // the banner network's video this time
    UntilNoAd();
    // One entry from each network: without the count, the loop below would pass on an empty list.
    ASSERT_EQ(threads.size(), 2u);
    for (auto id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());
    // No reward is scripted here, so this is the amount and kind the network gives after a reset.
    EXPECT_TRUE(tw.log().Contains("HandleRewardBasedVideoRewarded event received for 10 coins"));
}

TEST_F(AdServiceTest, FireRewardedVideoEventReportsOnlyAPendingReward) {
    KelvaneSDK* ads = Started();
    ads->rewarderVideoEvent.Attach([this](bool result) { rewards.push_back(result); });
    // Nothing is pending yet, so the report must be swallowed even though it says true.
    ads->FireRewardedVideoEvent(true);
    EXPECT_TRUE(rewards.empty());
    ads->isRewardBasedAd = true;
    // A pending reward is reported with the value passed in, false included, and is settled by
    // that one report.
    ads->FireRewardedVideoEvent(false);
    EXPECT_EQ(rewards, std::vector<bool>{false});
    EXPECT_FALSE(ads->isRewardBasedAd);
}

TEST_F(AdServiceTest, TheServiceSurvivesSceneLoads) {
    KelvaneSDK* ads = Started();
    SceneManager::LoadScene("Elsewhere");
    tw.Step(2);
    ASSERT_NE(tw.Find("/Other"), nullptr);
    // Compared with the pointer taken before the load: the same service lives on, not a new one in
    // its place.
    EXPECT_EQ(KelvaneSDK::instance.get(), ads);
    EXPECT_NE(ads->overlay(), nullptr);
}

TEST_F(AdServiceTest, OutboundLinksOpenTheirAddressesAndLogTheirLines) {
    KelvaneSDK* ads = Started();
    struct Link {
        // A pointer to a member function, so one loop can call each link on the same service.
        void (KelvaneSDK::*open)();
        // Null means that the call must open no address.
        const char* url;
        // Null means that the log is not checked for this link.
        const char* line;
    };
    // The first address and the mail's subject are both built from the bundle identifier set in
    // Create(). In the mail its dots appear as %2E, because the escaping leaves only letters and
    // digits alone.
    const Link links[] = {
        {&KelvaneSDK::RateUsRUL, "https://play.google.com/store/apps/details?id=com.henna.test",
         "Visited rate us link"},
        {&KelvaneSDK::MoreGames, "https://example.com/more", "Visited more fun link"},
        {&KelvaneSDK::FaceBook, "https://www.facebook.com/", "Visited Facebook link"},
        {&KelvaneSDK::Twitter, nullptr, "Visited Twitter link"},
        {&KelvaneSDK::Gmail, "https://plus.google.com/", "Visited Gamil link"},
        {&KelvaneSDK::SendEmail,
         "mailto:support@henna-games.example?subject=com%2Ehenna%2Etest&body=Regarding%20Game%0A",
         nullptr},
    };
    for (const Link& link : links) {
        // Both records are emptied for each link, so an entry cannot pass on what an earlier one
        // left behind.
        tw.urls().Clear();
        tw.log().Clear();
        (ads->*link.open)();
        if (link.url) {
            EXPECT_EQ(tw.urls().opened(), std::vector<std::string>{link.url});
        } else {
            EXPECT_TRUE(tw.urls().opened().empty());
        }
        if (link.line) {
            EXPECT_TRUE(tw.log().Contains(link.line, LogLevel::Info)) << link.line;
        }
    }
}

TEST(KelvaneSDKEscape, KeepsLettersAndDigitsAndEscapesTheRestForMail) {
    // Escaping works on bytes, not characters: the two bytes of the accented letter become %C3%A9.
    // A space becomes %20 and not a plus sign, which a mail program would show as it stands.
    const std::pair<const char*, const char*> cases[] = {
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"Game2", "Game2"},
        {"x\ny", "x%0Ay"},
        {"d\xc3\xa9", "d%C3%A9"},
        {"", ""},
        {"100% & more", "100%25%20%26%20more"},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(KelvaneSDK::MyEscapeURL(in), out) << in;
}

}  // namespace
}  // namespace henna::game
