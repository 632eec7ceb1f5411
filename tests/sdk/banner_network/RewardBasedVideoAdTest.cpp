// The banner network's shared rewarded video: load, watched to the end, closed early.
#include "sdk/banner_network/RewardBasedVideoAd.h"

#include "sdk/AdScreen.h"
#include "sdk/banner_network/BannerNetwork.h"
#include "tests/sdk/SdkTestSupport.h"

namespace henna::sdk {
namespace {

using testing::Events;

// Exercises the one rewarded video object that the whole process shares, from load to payment.
// LoadAndShow brings it to the start of playback, after which each test decides how it ends:
// played out, cut short by the script, or closed by the player. Playing out pays the reward before
// the close is reported, while both early endings report the close alone. A failed load leaves
// nothing to show but permits another request.
class RewardBasedVideoAdTest : public testing::SdkTest {
  protected:
    void SetUp() override {
        SdkTest::SetUp();
        BannerNetwork::Initialize("app-id");
        // The object outlives each test while the recorder belongs to one fixture, so the handlers
        // have to be set anew for every test.
        video.SetHandlers(recorder.Rewarded());
    }

    void LoadAndShow() {
        video.LoadAd(AdRequest::Builder().Build(), std::string(BannerNetwork::testRewardedUnitId));
        Advance(BannerNetwork::Script().loadDelaySeconds);
        // A failed ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(video.IsLoaded());
        video.Show();
        // Delivers "opening" and "started" without advancing playback, so later times count from
        // zero.
        AdClock::Tick(0.0);
    }

    RewardBasedVideoAd& video = RewardBasedVideoAd::Instance();
};

TEST_F(RewardBasedVideoAdTest, WatchedToTheEndPaysOnceThenCloses) {
    auto& script = BannerNetwork::Script();
    script.rewardedDurationSeconds = 20.0;
    // A fractional amount shows that it reaches the handler unrounded: 2.5 and "gems" are recorded
    // as "rewarded:2.5 gems".
    script.reward = Reward{2.5, "gems"};
    LoadAndShow();
    EXPECT_EQ(recorder.Take(), (Events{"loaded", "opening", "started"}));
    EXPECT_FALSE(video.IsLoaded());
    ASSERT_TRUE(ActiveAd().has_value());
    EXPECT_EQ(ActiveAd()->kind, AdKind::RewardedVideo);
    EXPECT_TRUE(ActiveAd()->closable);

    // 19 s is 1140 frames with no payment yet; the next 60 complete the 20 s.
    Advance(19.0);
    EXPECT_TRUE(recorder.Take().empty());
    Advance(1.0);
    EXPECT_EQ(recorder.Take(), (Events{"rewarded:2.5 gems", "closed"}));
    EXPECT_FALSE(ActiveAd().has_value());
    Advance(60.0);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_FALSE(video.IsLoaded()) << "the network does not reload by itself";
}

TEST_F(RewardBasedVideoAdTest, ScriptedEarlyCloseReportsClosedWithoutReward) {
    auto& script = BannerNetwork::Script();
    script.rewardedOutcome = RewardedOutcome::ClosedEarly;
    script.rewardedClosedEarlyAfterSeconds = 3.0;
    LoadAndShow();
    recorder.Take();
    // 174 frames fall short of the scripted 3 s, and the six after them reach it.
    Advance(2.9);
    EXPECT_TRUE(ActiveAd().has_value());
    Advance(0.1);
    EXPECT_EQ(recorder.Take(), Events{"closed"});
    EXPECT_FALSE(ActiveAd().has_value());
}

TEST_F(RewardBasedVideoAdTest, PlayerClosingBeforeTheEndPaysNothing) {
    LoadAndShow();
    recorder.Take();
    Advance(5.0);
    EXPECT_TRUE(CloseActiveAd());
    // Ticks past the point where the reward would have been due, to show that closing cancelled
    // it.
    Advance(BannerNetwork::Script().rewardedDurationSeconds);
    EXPECT_EQ(recorder.Take(), Events{"closed"});
}

TEST_F(RewardBasedVideoAdTest, FailedLoadCarriesTheScriptedMessageAndAllowsAnotherLoad) {
    BannerNetwork::Script().rewardedLoads = false;
    BannerNetwork::Script().rewardedFailMessage = "Internal error";
    video.LoadAd(AdRequest::Builder().Build(), "unit");
    Advance(1.0);
    EXPECT_EQ(recorder.Take(), Events{"failed:Internal error"});
    video.Show();
    AdClock::Tick(0.0);
    EXPECT_TRUE(recorder.Take().empty()) << "nothing to show";
    EXPECT_FALSE(ActiveAd().has_value());

    BannerNetwork::Script().rewardedLoads = true;
    video.LoadAd(AdRequest::Builder().Build(), "unit");
    video.LoadAd(AdRequest::Builder().Build(), "unit");  // ignored: already loading
    Advance(1.0);
    // Two LoadAd calls yield a single notification, because the second joined no queue.
    EXPECT_EQ(recorder.Take(), Events{"loaded"});
    EXPECT_EQ(video.UnitId(), "unit");
}

}  // namespace
}  // namespace henna::sdk
