// RewardBasedVideoAd: load, show, reward and close of the shared rewarded video.
#include "sdk/banner_network/RewardBasedVideoAd.h"

#include <algorithm>
#include <utility>

#include "sdk/banner_network/BannerNetwork.h"
#include "sdk/banner_network/BannerNetworkState.h"
#include "sdk/detail/Core.h"

namespace henna::sdk {

namespace {

// There is no Failed or Shown phase: a failed load and a finished show both return to Idle, so the
// one shared video can be loaded again and again.
enum class Phase { Idle, Loading, Loaded, Showing };

struct VideoState {
    RewardBasedVideoHandlers handlers;
    Phase phase = Phase::Idle;
    std::string unitId;
    std::uint64_t loadAction = 0;
};

// The state sits in this static rather than in RewardBasedVideoAd, so scheduled closures and
// queued notes look it up here instead of capturing it.
VideoState& StateLocked() {
    static VideoState state;
    return state;
}

// The screen slot needs an owner that outlives every show.
const void* ScreenOwner() {
    return &StateLocked();
}

// Posts a notification calling the handler chosen by `pick`; a reset before delivery drops it.
template <class Pick, class... Args>
void PostLocked(Pick pick, Args... args) {
    detail::PostBannerNoteLocked([pick, args...] {
        auto lock = detail::Core::Get().Lock();
        // The handler is looked up at delivery, so one replaced after posting is not called and a
        // reset leaves nothing to call. It is copied so that it can run with the lock released and
        // start the next LoadAd itself.
        auto handler = pick(StateLocked().handlers);
        lock.unlock();
        if (handler) handler(args...);
    });
}

// The one way a shown video leaves the screen, so OnAdClosed comes once per show.
void EndLocked(bool rewarded, const Reward& reward) {
    auto& state = StateLocked();
    // Ending by itself and being closed by the player both lead here; the second to arrive finds
    // the phase changed and does nothing.
    if (state.phase != Phase::Showing) return;
    state.phase = Phase::Idle;
    // The reward is posted before the close, so a handler can already know in OnAdClosed whether
    // the viewer earned it. A full default view gives OnAdRewarded with 10 coins, then OnAdClosed.
    if (rewarded) PostLocked([](const auto& h) { return h.OnAdRewarded; }, reward);
    PostLocked([](const auto& h) { return h.OnAdClosed; });
}

}  // namespace

namespace detail {

void ResetRewardBasedVideoLocked() {
    // Overwrites the object in place, so its address, which ScreenOwner hands out, stays the same.
    StateLocked() = VideoState{};
}

}  // namespace detail

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
    static RewardBasedVideoAd instance;
    return instance;
}

void RewardBasedVideoAd::SetHandlers(RewardBasedVideoHandlers handlers) {
    auto lock = detail::Core::Get().Lock();
    StateLocked().handlers = std::move(handlers);
}

void RewardBasedVideoAd::LoadAd(const AdRequest& /*request*/, const std::string& unitId) {
    auto& core = detail::Core::Get();
    auto lock = core.Lock();
    auto& state = StateLocked();
    // A call while loading, loaded or showing is ignored, even with a different unitId; the
    // earlier unit is kept.
    if (state.phase != Phase::Idle) return;
    const auto& network = detail::BannerNetworkLocked();
    const auto& script = network.script;
    // Success and message are decided when the load starts, so script edits during the delay
    // affect only later loads.
    const bool loads = network.initialized && script.rewardedLoads;
    std::string message = network.initialized ? script.rewardedFailMessage
                                              : std::string(BannerNetwork::notInitializedMessage);
    state.phase = Phase::Loading;
    state.unitId = unitId;
    state.loadAction =
        core.ScheduleLocked(script.loadDelaySeconds, [loads, message = std::move(message)] {
            auto& state = StateLocked();
            // A reset puts the phase back to Idle, so a completion that no longer matches a
            // running load changes nothing.
            if (state.phase != Phase::Loading) return;
            if (loads) {
                state.phase = Phase::Loaded;
                PostLocked([](const auto& h) { return h.OnAdLoaded; });
            } else {
                // Back to Idle before the failure is delivered, so the OnAdFailedToLoad handler
                // can retry at once.
                state.phase = Phase::Idle;
                PostLocked([](const auto& h) { return h.OnAdFailedToLoad; }, message);
            }
        });
}

bool RewardBasedVideoAd::IsLoaded() const {
    auto lock = detail::Core::Get().Lock();
    return StateLocked().phase == Phase::Loaded;
}

void RewardBasedVideoAd::Show() {
    auto& core = detail::Core::Get();
    auto lock = core.Lock();
    auto& state = StateLocked();
    // If another ad holds the screen, the video stays Loaded and can be shown later.
    if (state.phase != Phase::Loaded || core.ScreenBusyLocked()) return;
    const auto& script = detail::BannerNetworkLocked().script;
    state.phase = Phase::Showing;

    const bool finishes = script.rewardedOutcome == RewardedOutcome::Finish;
    // Finish plays the whole video, 15 seconds by default. ClosedEarly stops after min(1, 15) = 1
    // second; for a 0.5 second video the minimum keeps the end at 0.5.
    const double playSeconds =
        finishes ? script.rewardedDurationSeconds
                 : std::min(script.rewardedClosedEarlyAfterSeconds, script.rewardedDurationSeconds);
    detail::ScreenAd ad;
    ad.owner = ScreenOwner();
    ad.network = Network::Banner;
    ad.kind = AdKind::RewardedVideo;
    ad.id = state.unitId;
    ad.startedAt = core.NowLocked();
    ad.totalSeconds = script.rewardedDurationSeconds;
    // The player may close the video from the first moment, at the cost of the reward.
    ad.closableAfterSeconds = 0.0;
    // The reward is copied when the show starts, so changing the script while the video plays does
    // not alter what it pays.
    ad.endAction = core.ScheduleLocked(playSeconds, [finishes, reward = script.reward] {
        detail::Core::Get().ClearScreenLocked(ScreenOwner());
        EndLocked(finishes, reward);
    });
    // With `rewarded` false the empty Reward is never sent; only OnAdClosed goes out.
    ad.onPlayerClose = [] { EndLocked(false, Reward{}); };
    core.PutOnScreenLocked(std::move(ad));

    PostLocked([](const auto& h) { return h.OnAdOpening; });
    PostLocked([](const auto& h) { return h.OnAdStarted; });
    if (script.leaveApplicationOnShow) {
        PostLocked([](const auto& h) { return h.OnAdLeavingApplication; });
    }
}

std::string RewardBasedVideoAd::UnitId() const {
    auto lock = detail::Core::Get().Lock();
    // The identifier comes from the last accepted load and remains after a failure or a finished
    // show; it is empty before the first load and after a reset.
    return StateLocked().unitId;
}

}  // namespace henna::sdk
