// The clock, thread delivery, shared screen and reset of both simulated networks together.
#include "sdk/AdPlatform.h"

#include <cmath>

#include "sdk/AdScreen.h"
#include "sdk/banner_network/BannerNetwork.h"
#include "sdk/video_network/VideoNetwork.h"
#include "tests/sdk/SdkTestSupport.h"

namespace henna::sdk {
namespace {

using testing::Events;

class AdPlatformTest : public testing::SdkTest {
  protected:
    void SetUp() override {
        SdkTest::SetUp();
        BannerNetwork::Initialize("app-id");
        VideoNetwork::Initialize("game-id", false);
    }
};

TEST_F(AdPlatformTest, WorkerDeliveryRunsOffTheCallingThreadInOrderBeforeTickReturns) {
    // Delivery is chosen per network: banner events go to a worker while video results stay on the
    // calling thread.
    BannerNetwork::Script().deliverOnWorkerThread = true;
    VideoNetwork::Script().deliverOnWorkerThread = false;
    InterstitialAd ad{"unit"};
    ad.SetHandlers(recorder.Interstitial());
    ad.LoadAd(AdRequest::Builder().Build());
    Advance(1.0);
    ad.Show();
    VideoNetwork::Show("video", [this](ShowResult) { recorder.Add("video"); });  // screen busy
    // A step of zero moves no time but lets waiting events out. The record is read straight after
    // it, so the worker has to be done when Tick returns.
    AdClock::Tick(0.0);

    const auto threads = recorder.Threads();
    EXPECT_EQ(recorder.Take(), (Events{"loaded", "opening", "video"}));
    // Stops the test if the count is off, before threads[2] is read.
    ASSERT_EQ(threads.size(), 3U);
    const auto main = std::this_thread::get_id();
    EXPECT_NE(threads[0], main);
    EXPECT_NE(threads[1], main);
    EXPECT_EQ(threads[2], main) << "the video network was left on synchronous delivery";
}

TEST_F(AdPlatformTest, HandlersMayCallBackIntoTheSdkFromEitherThread) {
    for (const bool onWorker : {false, true}) {
        SCOPED_TRACE(onWorker ? "worker" : "synchronous");
        BannerNetwork::Script().deliverOnWorkerThread = onWorker;
        // As the ad service does: the closed handler destroys the ad and asks for a new one.
        auto ad = std::make_unique<InterstitialAd>("unit");
        auto handlers = recorder.Interstitial();
        // Holds ad by reference and replaces it, so the object that raised the event is destroyed
        // while its own handler is still running.
        handlers.OnAdClosed = [&] {
            recorder.Add("closed");
            ad->Destroy();
            AdClock::Tick(100.0);  // ignored: a tick never nests
            ad = std::make_unique<InterstitialAd>("unit");
            // The new ad gets the plain handlers, so closing it would not start this cycle again.
            ad->SetHandlers(recorder.Interstitial());
            ad->LoadAd(AdRequest::Builder().Build());
        };
        ad->SetHandlers(handlers);
        ad->LoadAd(AdRequest::Builder().Build());
        Advance(1.0);
        ad->Show();
        const double before = AdClock::Now();
        ASSERT_TRUE(CloseActiveAd());
        AdClock::Tick(0.0);
        // Had the nested Tick(100.0) counted, the clock would stand 100 s further on.
        EXPECT_DOUBLE_EQ(AdClock::Now(), before);
        Advance(1.0);
        // The second "loaded" belongs to the replacement, whose load ends within the second just
        // advanced.
        EXPECT_EQ(recorder.Take(), (Events{"loaded", "opening", "closed", "loaded"}));
        ad.reset();
    }
}

TEST_F(AdPlatformTest, OneFullScreenAdAtATime) {
    InterstitialAd ad{"unit"};
    ad.SetHandlers(recorder.Interstitial());
    ad.LoadAd(AdRequest::Builder().Build());
    Advance(1.0);
    // Drops "loaded", so that the next Take holds only what happens from the video on.
    recorder.Take();

    VideoNetwork::Show("rewardedVideo", [this](ShowResult r) {
        recorder.Add(r == ShowResult::Finished ? "video:Finished" : "video:other");
    });
    ad.Show();
    EXPECT_TRUE(ad.IsLoaded()) << "an interstitial refused by a busy screen stays loaded";
    EXPECT_EQ(ActiveAd()->network, Network::Video);
    // Exactly the scripted length is enough to end the video as Finished and free the screen.
    Advance(VideoNetwork::Script().adDurationSeconds);
    EXPECT_EQ(recorder.Take(), Events{"video:Finished"});
    // Shown without a second LoadAd: the refused attempt did not use the ad up.
    ad.Show();
    EXPECT_EQ(ActiveAd()->kind, AdKind::Interstitial);
}

TEST_F(AdPlatformTest, ClockIgnoresNegativeAndNonFiniteSteps) {
    AdClock::Tick(1.5);
    AdClock::Tick(-1.0);
    AdClock::Tick(std::nan(""));
    AdClock::Tick(INFINITY);
    // Only the first step counts. A NaN added once would stay in every later reading, and no
    // finite step leads back from infinity.
    EXPECT_DOUBLE_EQ(AdClock::Now(), 1.5);
}

TEST_F(AdPlatformTest, ResetAllForgetsEverythingAndDisownsOldObjects) {
    VideoNetwork::SetMetaData("gdpr", "consent", "true");
    BannerNetwork::Script().interstitialLoads = false;
    InterstitialAd old{"unit"};
    old.SetHandlers(recorder.Interstitial());
    old.LoadAd(AdRequest::Builder().Build());
    RewardBasedVideoAd::Instance().SetHandlers(recorder.Rewarded());
    // Still playing when the reset comes. Its callback must not run afterwards, or "video" would
    // turn up in the last Take.
    VideoNetwork::Show("video", [this](ShowResult) { recorder.Add("video"); });
    AdClock::Tick(1.0);  // the interstitial's failure is due but the video still plays
    recorder.Take();

    ResetAll();
    EXPECT_DOUBLE_EQ(AdClock::Now(), 0.0);
    EXPECT_FALSE(ActiveAd().has_value());
    EXPECT_FALSE(BannerNetwork::IsInitialized());
    EXPECT_FALSE(VideoNetwork::IsInitialized());
    EXPECT_FALSE(VideoNetwork::MetaData("gdpr", "consent").has_value());
    // Set to false above, so true here shows that the script went back to its default.
    EXPECT_TRUE(BannerNetwork::Script().interstitialLoads);

    // Started again so that the silence checked below cannot be put down to a banner network that
    // is not initialised.
    BannerNetwork::Initialize("app-id");
    old.LoadAd(AdRequest::Builder().Build());
    RewardBasedVideoAd::Instance().LoadAd(AdRequest::Builder().Build(), "unit");
    Advance(30.0);
    EXPECT_TRUE(recorder.Take().empty())
        << "old objects act destroyed and the shared video lost its handlers";
    // The shared video did load, so the empty record means that its handlers are gone, not that
    // nothing happened.
    EXPECT_TRUE(RewardBasedVideoAd::Instance().IsLoaded());
}

}  // namespace
}  // namespace henna::sdk
