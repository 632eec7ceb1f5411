// Interstitials of the simulated banner network: load outcomes, one-shot lifecycle, closing.
#include "sdk/banner_network/InterstitialAd.h"

#include <ostream>

#include "sdk/AdScreen.h"
#include "sdk/banner_network/BannerNetwork.h"
#include "tests/sdk/SdkTestSupport.h"

namespace henna::sdk {
namespace {

using testing::Events;

// Follows interstitials through load, show and close, comparing the recorder's notifications with
// the expected order. Calls on an ad only queue its notifications; AdClock ticks deliver them, so
// the tests tick before reading the recorder. The screen state seen through ActiveAd changes at
// once on Show, CloseActiveAd and Destroy. The parameterised load tests use the plain fixture,
// because one of their cases needs a network that was not initialised.
class InterstitialAdTest : public testing::SdkTest {
  protected:
    void SetUp() override {
        // The reset has to come first, since it would undo an initialisation made before it.
        SdkTest::SetUp();
        BannerNetwork::Initialize("app-id");
    }

    /// An interstitial with recorded handlers, loaded and its loaded notification taken.
    InterstitialAd Loaded() {
        // The handlers capture the fixture's recorder and not this local ad, so they stay valid
        // when the ad is returned to the test.
        InterstitialAd ad{std::string(BannerNetwork::testInterstitialUnitId)};
        ad.SetHandlers(recorder.Interstitial());
        ad.LoadAd(AdRequest::Builder().Build());
        Advance(BannerNetwork::Script().loadDelaySeconds);
        // Taking the notification here lets the tests expect lists that begin with "opening".
        EXPECT_EQ(recorder.Take(), Events{"loaded"});
        return ad;
    }
};

// One load outcome: whether the network is initialised, what the script says about filling, and
// the single notification that must follow.
struct LoadCase {
    const char* name;
    bool initialize;
    bool loads;
    const char* failMessage;
    Events expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name on failure
// instead of the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class InterstitialLoadTest : public testing::SdkTest,
                             public ::testing::WithParamInterface<LoadCase> {};

TEST_P(InterstitialLoadTest, ReportsOutcomeAfterLoadDelay) {
    const auto& c = GetParam();
    if (c.initialize) BannerNetwork::Initialize("app-id");
    // Bound by reference so that the changes reach the network's own script; a copy would leave
    // the defaults in force.
    auto& script = BannerNetwork::Script();
    script.loadDelaySeconds = 0.5;
    script.interstitialLoads = c.loads;
    script.interstitialFailMessage = c.failMessage;

    InterstitialAd ad{"unit"};
    ad.SetHandlers(recorder.Interstitial());
    ad.LoadAd(AdRequest::Builder().Build());
    // 0.45 s is 27 frames, three short of the 30 that make up the 0.5 s delay.
    Advance(0.45);
    EXPECT_TRUE(recorder.Take().empty()) << "nothing before the delay has passed";
    // 0.5 s in 1/60 s frames does not sum exactly; the load must still be due on frame 30.
    Advance(0.05);
    EXPECT_EQ(recorder.Take(), c.expected);
    // Only the filled case leaves the ad loaded; after any of the failures IsLoaded must stay
    // false.
    EXPECT_EQ(ad.IsLoaded(), c.expected == Events{"loaded"});
    Advance(5.0);
    EXPECT_TRUE(recorder.Take().empty()) << "one outcome per load";
}

// NotInitialized is scripted to fill and still fails, so the missing initialisation outranks the
// script and brings its own message. The names become part of the test names and therefore have to
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, InterstitialLoadTest,
    ::testing::Values(
        LoadCase{"Fills", true, true, "", {"loaded"}},
        LoadCase{"NoFill", true, false, "No fill", {"failed:No fill"}},
        LoadCase{"Timeout", true, false, "Request timed out", {"failed:Request timed out"}},
        LoadCase{"NotInitialized", false, true, "", {"failed:Network not initialized"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterstitialAdTest, ShowPlaysItsDurationThenClosesOnce) {
    BannerNetwork::Script().interstitialDurationSeconds = 3.0;
    auto ad = Loaded();
    ad.Show();
    EXPECT_FALSE(ad.IsLoaded()) << "a shown interstitial is used up";
    // A tick of zero seconds delivers what is pending without using up play time, so the full 3 s
    // are still ahead.
    AdClock::Tick(0.0);
    EXPECT_EQ(recorder.Take(), Events{"opening"});

    const auto active = ActiveAd();
    ASSERT_TRUE(active.has_value());
    EXPECT_EQ(active->network, Network::Banner);
    EXPECT_EQ(active->kind, AdKind::Interstitial);
    EXPECT_EQ(active->id, BannerNetwork::testInterstitialUnitId);
    EXPECT_DOUBLE_EQ(active->totalSeconds, 3.0);
    EXPECT_TRUE(active->closable);

    Advance(2.0);
    // 120 frames of 1/60 s do not add up to exactly 2, hence the tolerance.
    EXPECT_NEAR(ActiveAd()->remainingSeconds, 1.0, 1e-6);
    EXPECT_TRUE(recorder.Take().empty());
    Advance(1.0);
    EXPECT_EQ(recorder.Take(), Events{"closed"});
    EXPECT_FALSE(ActiveAd().has_value());

    // Both calls come after the ad was used up. Showing again needs a new InterstitialAd object,
    // not another load on this one.
    ad.Show();
    ad.LoadAd(AdRequest::Builder().Build());
    Advance(5.0);
    EXPECT_TRUE(recorder.Take().empty()) << "neither shown nor loaded a second time";
}

TEST_F(InterstitialAdTest, TapThroughReportsLeavingBetweenOpeningAndClosed) {
    BannerNetwork::Script().leaveApplicationOnShow = true;
    auto ad = Loaded();
    ad.Show();
    Advance(BannerNetwork::Script().interstitialDurationSeconds);
    EXPECT_EQ(recorder.Take(), (Events{"opening", "left", "closed"}));
}

TEST_F(InterstitialAdTest, PlayerMayCloseOnlyOnceClosableAndClosedComesOnce) {
    BannerNetwork::Script().interstitialClosableAfterSeconds = 2.0;
    auto ad = Loaded();
    ad.Show();
    Advance(1.0);
    // One second in, the 2 s lock still holds, and CloseActiveAd reports the refusal by returning
    // false.
    EXPECT_FALSE(ActiveAd()->closable);
    EXPECT_FALSE(CloseActiveAd());
    Advance(1.0);
    EXPECT_TRUE(ActiveAd()->closable);
    EXPECT_TRUE(CloseActiveAd());
    EXPECT_FALSE(ActiveAd().has_value());
    // The screen is free as soon as the close is accepted, but "closed" waits for the next tick.
    AdClock::Tick(0.0);
    EXPECT_EQ(recorder.Take(), (Events{"opening", "closed"}));
    Advance(10.0);
    EXPECT_TRUE(recorder.Take().empty()) << "the end of its play time closes nothing more";
    // With nothing on screen there is nothing to close, so the result is false again.
    EXPECT_FALSE(CloseActiveAd());
}

TEST_F(InterstitialAdTest, DestroyDropsPendingNotificationsAndFreesTheScreen) {
    InterstitialAd loading{"unit"};
    loading.SetHandlers(recorder.Interstitial());
    loading.LoadAd(AdRequest::Builder().Build());
    // Destroyed while the request is still under way; the second of ticking that follows would
    // otherwise deliver its outcome.
    loading.Destroy();
    Advance(1.0);
    EXPECT_TRUE(recorder.Take().empty());

    auto shown = Loaded();
    shown.Show();
    shown.Destroy();  // before the opening notification was delivered
    EXPECT_FALSE(ActiveAd().has_value());
    Advance(10.0);
    EXPECT_TRUE(recorder.Take().empty());
}

TEST_F(InterstitialAdTest, FailedLoadMayBeRetried) {
    // The script is switched only after the first outcome has arrived, so the same object sees one
    // failure and then one success. Unlike a shown ad, a failed one accepts another LoadAd.
    BannerNetwork::Script().interstitialLoads = false;
    InterstitialAd ad{"unit"};
    ad.SetHandlers(recorder.Interstitial());
    ad.LoadAd(AdRequest::Builder().Build());
    Advance(1.0);
    BannerNetwork::Script().interstitialLoads = true;
    ad.LoadAd(AdRequest::Builder().Build());
    Advance(1.0);
    EXPECT_EQ(recorder.Take(), (Events{"failed:No fill", "loaded"}));
}

TEST_F(InterstitialAdTest, LoadsDueInTheSameTickReportInRequestOrder) {
    InterstitialAd first{"first"};
    InterstitialAd second{"second"};
    first.SetHandlers({.OnAdLoaded = [this] { recorder.Add("first"); }});
    second.SetHandlers({.OnAdLoaded = [this] { recorder.Add("second"); }});
    first.LoadAd(AdRequest::Builder().Build());
    second.LoadAd(AdRequest::Builder().Build());
    // One large step makes both requests due together, so the order can only come from the
    // sequence of the LoadAd calls.
    AdClock::Tick(10.0);
    EXPECT_EQ(recorder.Take(), (Events{"first", "second"}));
}

}  // namespace
}  // namespace henna::sdk
