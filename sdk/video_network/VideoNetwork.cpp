// VideoNetwork: readiness, shows and their results, metadata.
#include "sdk/video_network/VideoNetwork.h"

#include <algorithm>
#include <map>
#include <utility>

#include "sdk/detail/Core.h"
#include "sdk/detail/Resets.h"

namespace henna::sdk {

namespace {

// Simulates a video ad network whose script, start values and metadata sit in one static state.
// Functions ending in Locked expect the core lock to be held already. Show checks readiness, takes
// a scripted outcome, then puts an ad on screen and schedules its end. The scheduled end and the
// player's close both lead to ReportLocked, which posts the handler through the core instead of
// calling it.
struct NetworkState {
    VideoNetworkScript script;
    bool initialized = false;
    std::string gameId;
    bool testMode = false;
    std::map<std::pair<std::string, std::string>, std::string> metaData;
};

NetworkState& StateLocked() {
    static NetworkState state;
    return state;
}

// One show in progress; its result is reported once, whichever way it ends.
struct Showing {
    VideoNetwork::ResultHandler handler;
    bool reported = false;
};

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool IsReadyLocked(const std::string& placementId) {
    const auto& state = StateLocked();
    // Script() hands out the live script, so `supported` can turn false after Initialize; it is
    // tested again here rather than inferred from `initialized`.
    return state.script.supported && state.initialized &&
           Contains(state.script.readyPlacements, placementId);
}

// The flag is set before the empty-handler check, so the first result settles the show either way.
// The posted job holds its own copy of the handler and no longer needs the Showing.
// deliverOnWorkerThread is read now, not when the show began.
void ReportLocked(const std::shared_ptr<Showing>& show, ShowResult result) {
    if (show->reported) return;
    show->reported = true;
    if (!show->handler) return;
    detail::Core::Get().PostLocked(StateLocked().script.deliverOnWorkerThread,
                                   [handler = show->handler, result] { handler(result); });
}

}  // namespace

namespace detail {

void ResetVideoNetworkLocked() {
    StateLocked() = NetworkState{};
}

}  // namespace detail

void VideoNetwork::SetMetaData(const std::string& category, const std::string& key,
                               const std::string& value) {
    auto lock = detail::Core::Get().Lock();
    StateLocked().metaData[{category, key}] = value;
}

std::optional<std::string> VideoNetwork::MetaData(const std::string& category,
                                                  const std::string& key) {
    auto lock = detail::Core::Get().Lock();
    const auto& metaData = StateLocked().metaData;
    const auto it = metaData.find({category, key});
    if (it == metaData.end()) return std::nullopt;
    return it->second;
}

bool VideoNetwork::IsSupported() {
    auto lock = detail::Core::Get().Lock();
    return StateLocked().script.supported;
}

void VideoNetwork::Initialize(std::string gameId, bool testMode) {
    auto lock = detail::Core::Get().Lock();
    auto& state = StateLocked();
    if (!state.script.supported) return;
    state.initialized = true;
    state.gameId = std::move(gameId);
    state.testMode = testMode;
}

bool VideoNetwork::IsInitialized() {
    auto lock = detail::Core::Get().Lock();
    return StateLocked().initialized;
}

std::string VideoNetwork::GameId() {
    auto lock = detail::Core::Get().Lock();
    return StateLocked().gameId;
}

bool VideoNetwork::TestMode() {
    auto lock = detail::Core::Get().Lock();
    return StateLocked().testMode;
}

bool VideoNetwork::IsReady(const std::string& placementId) {
    auto lock = detail::Core::Get().Lock();
    return IsReadyLocked(placementId);
}

void VideoNetwork::Show(const std::string& placementId, ResultHandler resultHandler) {
    auto& core = detail::Core::Get();
    auto lock = core.Lock();
    auto& state = StateLocked();
    auto show = std::make_shared<Showing>(Showing{std::move(resultHandler)});
    // Tested before nextResults is touched: a refused show leaves the scripted outcomes for the
    // next one that can start.
    if (!IsReadyLocked(placementId) || core.ScreenBusyLocked()) {
        ReportLocked(show, ShowResult::Failed);
        return;
    }
    auto& script = state.script;
    ShowResult outcome = ShowResult::Finished;
    if (!script.nextResults.empty()) {
        outcome = script.nextResults.front();
        script.nextResults.pop_front();
    }
    // A scripted Failed uses up its entry but never takes the screen.
    if (outcome == ShowResult::Failed) {
        ReportLocked(show, ShowResult::Failed);
        return;
    }

    const bool rewarded = Contains(script.rewardedPlacements, placementId);
    // With the defaults a Finished show plays 15 s and a Skipped one min(1, 15) = 1 s; with a 0.5
    // s ad, Skipped ends at 0.5 s, not past the ad's own length.
    const double playSeconds = outcome == ShowResult::Finished
                                   ? script.adDurationSeconds
                                   : std::min(script.skipAfterSeconds, script.adDurationSeconds);
    detail::ScreenAd ad;
    // The Showing's address identifies the ad; the end action passes the same one to clear the
    // screen, and the lambdas' shared_ptr keeps it valid meanwhile.
    ad.owner = show.get();
    ad.network = Network::Video;
    ad.kind = rewarded ? AdKind::RewardedPlacement : AdKind::Video;
    ad.id = placementId;
    ad.startedAt = core.NowLocked();
    ad.totalSeconds = script.adDurationSeconds;
    ad.closableAfterSeconds = rewarded ? 0.0 : script.videoClosableAfterSeconds;
    ad.endAction = core.ScheduleLocked(playSeconds, [show, outcome] {
        detail::Core::Get().ClearScreenLocked(show.get());
        ReportLocked(show, outcome);
    });
    ad.onPlayerClose = [show] { ReportLocked(show, ShowResult::Skipped); };
    core.PutOnScreenLocked(std::move(ad));
}

VideoNetworkScript& VideoNetwork::Script() {
    return StateLocked().script;
}

}  // namespace henna::sdk
