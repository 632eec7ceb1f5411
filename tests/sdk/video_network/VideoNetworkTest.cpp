// The simulated video network: readiness, scripted show outcomes, closing, metadata.
#include "sdk/video_network/VideoNetwork.h"

#include <ostream>

#include "sdk/AdScreen.h"
#include "tests/sdk/SdkTestSupport.h"

namespace henna::sdk {
namespace {

using testing::Events;

// Plays shows on the simulated video network and records the result that each one hands to its
// callback. A show ends in the next outcome queued in the script, or as finished when the queue is
// empty, unless the player closes it first. Results arrive through AdClock ticks, while ActiveAd
// reflects the screen at once. Placements have to be listed and the network supported and
// initialised before a show can start; otherwise it reports failure and leaves the queue alone.
const char* Name(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "Failed";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Finished:
            return "Finished";
    }
    return "?";
}

class VideoNetworkTest : public testing::SdkTest {
  protected:
    // The tag is captured by value because the handler runs on a later tick, when a temporary
    // string passed by the caller is already gone.
    VideoNetwork::ResultHandler Record(const std::string& tag = "") {
        return [this, tag](ShowResult result) { recorder.Add(tag + Name(result)); };
    }
};

TEST_F(VideoNetworkTest, ShowsTakeTheScriptedOutcomesInOrderThenFinish) {
    auto& script = VideoNetwork::Script();
    script.adDurationSeconds = 10.0;
    script.skipAfterSeconds = 2.0;
    // Consumed from the front, one per show: the first is skipped, the second fails and the third
    // finds the queue empty.
    script.nextResults = {ShowResult::Skipped, ShowResult::Failed};
    VideoNetwork::Initialize("game-id", false);
    ASSERT_TRUE(VideoNetwork::IsReady("rewardedVideo"));

    VideoNetwork::Show("rewardedVideo", Record());
    EXPECT_TRUE(ActiveAd().has_value());
    // A scripted skip ends the show at the 2 s skip time, not at the full 10 s.
    Advance(2.0);
    EXPECT_EQ(recorder.Take(), Events{"Skipped"});
    EXPECT_FALSE(ActiveAd().has_value());

    VideoNetwork::Show("rewardedVideo", Record());
    EXPECT_FALSE(ActiveAd().has_value()) << "a failed show never reaches the screen";
    // The failure is still delivered by a tick and not from inside Show, so callers see the same
    // order of events for every result.
    AdClock::Tick(0.0);
    EXPECT_EQ(recorder.Take(), Events{"Failed"});

    VideoNetwork::Show("rewardedVideo", Record());
    // 594 frames stay below the 10 s play time; the six that follow complete its 600.
    Advance(9.9);
    EXPECT_TRUE(recorder.Take().empty());
    Advance(0.1);
    EXPECT_EQ(recorder.Take(), Events{"Finished"});
    EXPECT_TRUE(VideoNetwork::IsReady("rewardedVideo")) << "placements stay ready";
    Advance(30.0);
    EXPECT_TRUE(recorder.Take().empty()) << "one result per show";
}

struct ReadinessCase {
    const char* name;
    bool supported;
    bool initialize;
    const char* placement;
    bool ready;
};

// Lets GoogleTest print the case by name when it fails.
void PrintTo(const ReadinessCase& c, std::ostream* os) {
    *os << c.name;
}

class VideoReadinessTest : public testing::SdkTest,
                           public ::testing::WithParamInterface<ReadinessCase> {};

TEST_P(VideoReadinessTest, ReadyOnlyWhenSupportedInitialisedAndListed) {
    const auto& c = GetParam();
    // Set before Initialize, which does nothing on an unsupported platform.
    VideoNetwork::Script().supported = c.supported;
    VideoNetwork::Script().nextResults = {ShowResult::Finished};
    if (c.initialize) VideoNetwork::Initialize("game-id", true);
    EXPECT_EQ(VideoNetwork::IsInitialized(), c.supported && c.initialize);
    EXPECT_EQ(VideoNetwork::IsReady(c.placement), c.ready);

    // The counter is needed because the zero value of the result could pass for a real one if the
    // handler did not run.
    ShowResult result{};
    int calls = 0;
    // Captures locals by reference, so the result has to arrive within this test; the full play
    // time ticked below sees to that.
    VideoNetwork::Show(c.placement, [&](ShowResult r) {
        result = r;
        ++calls;
    });
    Advance(VideoNetwork::Script().adDurationSeconds);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, c.ready ? ShowResult::Finished : ShowResult::Failed);
    if (!c.ready) {
        // The queued outcome must survive, or a show attempted too early would shift the results
        // of the shows after it.
        EXPECT_EQ(VideoNetwork::Script().nextResults.size(), 1U)
            << "a show that cannot start does not use up a scripted outcome";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VideoReadinessTest,
    ::testing::Values(ReadinessCase{"Ready", true, true, "video", true},
                      ReadinessCase{"NotSupported", false, true, "rewardedVideo", false},
                      ReadinessCase{"NotInitialised", true, false, "rewardedVideo", false},
                      ReadinessCase{"UnknownPlacement", true, true, "banner", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoNetworkTest, NotSupportedIgnoresInitialise) {
    VideoNetwork::Script().supported = false;
    EXPECT_FALSE(VideoNetwork::IsSupported());
    VideoNetwork::Initialize("game-id", true);
    EXPECT_FALSE(VideoNetwork::IsInitialized());
    // An ignored Initialize leaves no trace: the game id stays empty as well.
    EXPECT_EQ(VideoNetwork::GameId(), "");
}

TEST_F(VideoNetworkTest, InitialiseKeepsGameIdAndTestMode) {
    VideoNetwork::Initialize("1234567", true);
    EXPECT_EQ(VideoNetwork::GameId(), "1234567");
    EXPECT_TRUE(VideoNetwork::TestMode());
}

TEST_F(VideoNetworkTest, ClosingEarlyReportsSkippedOnce) {
    // This lock applies to the plain video placement. The rewarded one is closed below before a
    // single tick and reports a skip.
    VideoNetwork::Script().videoClosableAfterSeconds = 5.0;
    VideoNetwork::Initialize("game-id", false);

    VideoNetwork::Show("rewardedVideo", Record("rewarded:"));
    EXPECT_EQ(ActiveAd()->kind, AdKind::RewardedPlacement);
    EXPECT_TRUE(CloseActiveAd()) << "a rewarded placement may be closed at any time";
    // Ticks through the whole play time after the close, so a second result at the natural end
    // would be caught.
    Advance(VideoNetwork::Script().adDurationSeconds);
    EXPECT_EQ(recorder.Take(), Events{"rewarded:Skipped"});

    VideoNetwork::Show("video", Record("video:"));
    EXPECT_EQ(ActiveAd()->kind, AdKind::Video);
    // At 4 s the close is refused and the show goes on; one second later the 5 s lock has run out
    // and the same call succeeds.
    Advance(4.0);
    EXPECT_FALSE(CloseActiveAd());
    Advance(1.0);
    EXPECT_TRUE(CloseActiveAd());
    Advance(VideoNetwork::Script().adDurationSeconds);
    EXPECT_EQ(recorder.Take(), Events{"video:Skipped"});
}

TEST_F(VideoNetworkTest, MetaDataIsKeptPerCategoryAndKey) {
    // An unset key gives nullopt and not an empty string, so callers can tell the two apart.
    EXPECT_FALSE(VideoNetwork::MetaData("gdpr", "consent").has_value());
    VideoNetwork::SetMetaData("gdpr", "consent", "false");
    // The second write replaces the first. The same key under another category is a separate entry
    // and leaves this one untouched.
    VideoNetwork::SetMetaData("gdpr", "consent", "true");
    VideoNetwork::SetMetaData("privacy", "consent", "no");
    EXPECT_EQ(VideoNetwork::MetaData("gdpr", "consent"), "true");
    EXPECT_EQ(VideoNetwork::MetaData("privacy", "consent"), "no");
}

}  // namespace
}  // namespace henna::sdk
