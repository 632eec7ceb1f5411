/*
 * Drives the offer wall against a fake level and scripted ad networks, so that showing, paying and
 * using up offers can be checked without the gameplay scene. A test scripts the networks, starts
 * the ad service, builds the panel, and then presses buttons and lets the videos run out. A
 * finished video travels from the network through the service to the wall, which calls the level
 * for the offer pressed last. The network scripts are shared by the whole process, so the fixture
 * resets them first, and what a network should have at its start must be scripted before the
 * service is created.
 */
#include "game/gameplay/ZNT_OfferWall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "game/RegisterGame.h"
#include "game/ads/KelvaneSDK.h"
#include "game/gameplay/OfferWallTarget.h"
#include "sdk/AdPlatform.h"
#include "sdk/AdScreen.h"
#include "sdk/banner_network/BannerNetwork.h"
#include "sdk/video_network/VideoNetwork.h"

namespace henna::game {
namespace {

using RewardType = Rewarded_Videos_Properties::RewardType;

// Stands in for the level controller: counts what the wall asks of it.
class FakeLevel final : public Component, public OfferWallTarget {
  public:
    int doubled = 0, revived = 0, skipped = 0;
    void DoubleYourReward() override { ++doubled; }
    void RevivePlayer() override { ++revived; }
    void SkipLevel() override { ++skipped; }
};

// A panel with three offers (boost, revive, skip), each a button inside a panel of its own,
// and a fourth entry with neither; the ad service is created in code.
struct OfferWall : ::testing::Test {
    OfferWall() {
        RegisterGameComponents();
        sdk::ResetAll();
    }
    KelvaneSDK* StartAds() {
        KelvaneSDK* ads = tw.Create("AdService")->AddComponent<KelvaneSDK>();
        ads->admobRewarded = "rewarded-7";
        ads->videoNetworkIdAndroid = "game-7";
        tw.StepSeconds(1);  // both networks start and load
        return ads;
    }
    // The level is created before the wall, and the offers are filled in before the first frame is
    // stepped. Without a level the wall has nobody to pass a reward to, which one test needs.
    void Build(bool withLevel = true) {
        if (withLevel) level = tw.Create("Level")->AddComponent<FakeLevel>();
        panel = tw.Create("Panel");
        wall = panel->AddComponent<ZNT_OfferWall>();
        const RewardType types[] = {RewardType::coinsBoost, RewardType::revivePlayer,
                                    RewardType::skipLevel};
        for (int i = 0; i < 3; ++i) {
            GameObject* offer = tw.Create("Offer" + std::to_string(i), panel);
            GameObject* b = tw.Create("Button", offer);
            // Buttons 120 wide stand 150 apart, at x 120, 270 and 420, so a tap on one cannot land
            // on its neighbour.
            b->transform().SetLocalPosition({120.0f + 150.0f * i, 400, 0});
            b->transform().SetSize({120, 80});
            b->AddComponent<Image>()->raycastTarget = true;
            wall->videosProperties.push_back(
                {types[i], Ref<GameObject>(offer), Ref<Button>(b->AddComponent<Button>())});
        }
        // This entry has no panel and no button, so the wall has to pass over both. Shown() reads
        // just the first three entries because of it.
        wall->videosProperties.push_back({RewardType::coinsBoost, {}, {}});
        tw.Step();
    }
    std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i)
            shown.push_back(wall->videosProperties[i].rewardPanel->activeSelf());
        return shown;
    }
    void Press(int i) { tw.TapObject(&wall->videosProperties[i].AdVideoBtn->gameObject()); }
    // Waits at most 1800 frames, 30 seconds at 60 a second, then plays one more so that the payout
    // has arrived before the test looks.
    void UntilNoAd() {
        for (int i = 0; i < 60 * 30 && sdk::ActiveAd(); ++i)
            tw.Step();
        tw.Step();
    }
    // Closes and opens the panel with a frame after each change, which makes the wall look again
    // for a video and decide anew which offers to show.
    void Reopen() {
        panel->SetActive(false);
        tw.Step();
        panel->SetActive(true);
        tw.Step();
    }

    TestWorld tw;
    FakeLevel* level = nullptr;
    GameObject* panel = nullptr;
    ZNT_OfferWall* wall = nullptr;
};

TEST_F(OfferWall, TheServiceHasAVideoWhenEitherNetworkHasOneReady) {
    struct Case {
        bool videoNetworkReady, bannerNetworkLoads, available;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, true}, Case{false, true, true},
                         Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.videoNetworkReady) + std::to_string(c.bannerNetworkLoads));
        // Each case has a world and an ad service of its own, because a network that has already
        // loaded a video would carry it into the next case.
        TestWorld world;
        sdk::ResetAll();
        if (!c.videoNetworkReady) sdk::VideoNetwork::Script().readyPlacements.clear();
        sdk::BannerNetwork::Script().rewardedLoads = c.bannerNetworkLoads;
        KelvaneSDK* ads = world.Create("AdService")->AddComponent<KelvaneSDK>();
        world.StepSeconds(1);
        EXPECT_EQ(ads->IsRewardedVideoAvailable(), c.available);
    }
}

TEST_F(OfferWall, OffersShowOnlyWhileAVideoCanPlayAndAreAskedAgainAfterTheWait) {
    sdk::VideoNetwork::Script().readyPlacements.clear();
    sdk::BannerNetwork::Script().rewardedLoads = false;
    StartAds();
    Build();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    // A video becomes ready while the panel is open: the second look shows the offers.
    sdk::VideoNetwork::Script().readyPlacements = {"rewardedVideo"};
    // The second look falls between 1.0 and 2.5 seconds after the panel opened: the offers are
    // still hidden at the first mark and shown at the second.
    tw.StepSeconds(1.0);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    tw.StepSeconds(1.5);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    // And gone again when the panel opens with nothing to play.
    sdk::VideoNetwork::Script().readyPlacements.clear();
    Reopen();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(OfferWall, WithoutAnAdServiceNoOfferShows) {
    Build();
    // Also outlasts the second look, so the offers stay hidden for good and not just at first.
    tw.StepSeconds(3.0);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(OfferWall, AWatchedVideoPaysThePressedOfferOnceAndThatOfferIsGoneForTheLevel) {
    StartAds();
    Build();
    ASSERT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    Press(0);
    ASSERT_TRUE(sdk::ActiveAd()) << "the offer asked for a rewarded video";
    UntilNoAd();
    EXPECT_EQ(level->doubled, 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "all hidden after a payout";
    Reopen();
    // Only the paid offer stays away after reopening. The other two were hidden by the payout but
    // not used up.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true}));

    Press(1);
    UntilNoAd();
    EXPECT_EQ(level->revived, 1);
    EXPECT_TRUE(tw.log().Contains("Revive Player"));
    Reopen();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    Press(2);
    UntilNoAd();
    EXPECT_EQ(level->skipped, 1);
    EXPECT_TRUE(tw.log().Contains("Skip Level"));
    // The earlier counts are read again at the end, so a later payout that also repeated an old
    // one would show.
    EXPECT_EQ(level->doubled, 1);
    EXPECT_EQ(level->revived, 1);
}

TEST_F(OfferWall, ASkippedVideoOrSomeoneElsesVideoPaysNothing) {
    // Only the first video is scripted as skipped, so the second one plays to its end and pays.
    sdk::VideoNetwork::Script().nextResults = {sdk::ShowResult::Skipped};
    KelvaneSDK* ads = StartAds();
    Build();
    // Raised before any button is pressed: a completed video pays only when the wall itself has
    // asked for one.
    ads->rewarderVideoEvent.Raise(true);  // a video the wall did not ask for
    EXPECT_EQ(level->doubled, 0);
    Press(0);
    UntilNoAd();
    EXPECT_EQ(level->doubled, 0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true})) << "still on offer";
    Press(0);
    UntilNoAd();
    EXPECT_EQ(level->doubled, 1) << "the next video watched to the end pays";
}

// No ad service runs here. The test calls the wall's methods itself, which lets two offers be
// clicked before one completion arrives. The second click moves the index from 0 to 1, so the
// revive is the one paid.
TEST_F(OfferWall, TheOfferPressedLastIsPaidAndABoostWithoutALevelStillHidesTheOffers) {
    Build(false);
    wall->EnableOfferWalls();
    wall->videosProperties[0].AdVideoBtn->Click();
    wall->videosProperties[1].AdVideoBtn->Click();
    EXPECT_EQ(wall->rewardIndex(), 1);
    wall->RewardedVideoCompleted();
    EXPECT_TRUE(tw.log().Contains("Revive Player"));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));

    wall->EnableOfferWalls();
    wall->videosProperties[0].AdVideoBtn->Click();
    wall->RewardedVideoCompleted();  // no level in this scene: nothing to double
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    // The boost counts as used although no level was there to double anything.
    EXPECT_TRUE(wall->used(0));
}

}  // namespace
}  // namespace henna::game
