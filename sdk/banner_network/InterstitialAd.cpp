// InterstitialAd: load, show and close of one interstitial, driven by the ad clock.
#include "sdk/banner_network/InterstitialAd.h"

#include <utility>

#include "sdk/banner_network/BannerNetwork.h"
#include "sdk/banner_network/BannerNetworkState.h"
#include "sdk/detail/Core.h"

namespace henna::sdk {

namespace {

using detail::InterstitialPhase;
using detail::InterstitialState;
using State = std::shared_ptr<InterstitialState>;

// Posts a notification that calls the handler chosen by `pick` with `args`, unless the ad
// was destroyed before delivery.
template <class Pick, class... Args>
void PostLocked(const State& state, Pick pick, Args... args) {
    // The note shares ownership of the state and copies its arguments, so it can outlive both the
    // InterstitialAd object and the caller's variables.
    detail::PostBannerNoteLocked([state, pick, args...] {
        auto& core = detail::Core::Get();
        auto lock = core.Lock();
        // Checked at delivery rather than at posting, which is how Destroy silences notes that are
        // already queued.
        if (!detail::IsLiveLocked(*state)) return;
        // The `pick` lambdas return by value, so this is a copy of the handler as set at delivery
        // time. The lock is released before the call, so the handler runs without it and may call
        // back into the ad, even replacing the handlers or destroying the ad.
        auto handler = pick(state->handlers);
        lock.unlock();
        if (handler) handler(args...);
    });
}

// The one way a shown interstitial leaves the screen, so OnAdClosed comes once.
void CloseLocked(const State& state) {
    // Both the timed end and the player's close arrive here. Whichever comes first moves the phase
    // to Shown, and the other then returns without a second OnAdClosed.
    if (state->phase != InterstitialPhase::Showing) return;
    state->phase = InterstitialPhase::Shown;
    PostLocked(state, [](const auto& h) { return h.OnAdClosed; });
}

}  // namespace

InterstitialAd::InterstitialAd(std::string unitId) : state_(std::make_shared<InterstitialState>()) {
    auto& core = detail::Core::Get();
    auto lock = core.Lock();
    state_->epoch = core.EpochLocked();
    state_->unitId = std::move(unitId);
}

InterstitialAd::~InterstitialAd() {
    Destroy();
}

InterstitialAd& InterstitialAd::operator=(InterstitialAd&& other) noexcept {
    if (this != &other) {
        // Takes the old ad off the screen and cancels its load before its state is let go;
        // dropping the pointer alone would do neither, as closures may still share the state.
        Destroy();
        state_ = std::move(other.state_);
    }
    return *this;
}

void InterstitialAd::SetHandlers(InterstitialHandlers handlers) {
    if (!state_) return;
    auto lock = detail::Core::Get().Lock();
    state_->handlers = std::move(handlers);
}

void InterstitialAd::LoadAd(const AdRequest& /*request*/) {
    if (!state_) return;
    auto& core = detail::Core::Get();
    auto lock = core.Lock();
    if (!detail::IsLiveLocked(*state_)) return;
    // Only Idle and Failed may start a load. Shown is final, so another interstitial needs a new
    // object.
    if (state_->phase != InterstitialPhase::Idle && state_->phase != InterstitialPhase::Failed) {
        return;
    }
    const auto& network = detail::BannerNetworkLocked();
    const auto& script = network.script;
    // The outcome and message are fixed now and captured by the closure. If interstitialLoads is
    // false at this call and turned on during the delay, the load still fails with the old
    // message.
    const bool loads = network.initialized && script.interstitialLoads;
    std::string message = network.initialized ? script.interstitialFailMessage
                                              : std::string(BannerNetwork::notInitializedMessage);
    // A load before Initialize also passes through Loading and fails only after the delay, so
    // callers get the same sequence for every failure.
    state_->phase = InterstitialPhase::Loading;
    state_->loadAction = core.ScheduleLocked(
        script.loadDelaySeconds, [state = state_, loads, message = std::move(message)] {
            if (state->phase != InterstitialPhase::Loading) return;
            if (loads) {
                state->phase = InterstitialPhase::Loaded;
                PostLocked(state, [](const auto& h) { return h.OnAdLoaded; });
            } else {
                state->phase = InterstitialPhase::Failed;
                PostLocked(
                    state, [](const auto& h) { return h.OnAdFailedToLoad; }, message);
            }
        });
}

bool InterstitialAd::IsLoaded() const {
    if (!state_) return false;
    auto lock = detail::Core::Get().Lock();
    return detail::IsLiveLocked(*state_) && state_->phase == InterstitialPhase::Loaded;
}

void InterstitialAd::Show() {
    if (!state_) return;
    auto& core = detail::Core::Get();
    auto lock = core.Lock();
    if (!detail::IsLiveLocked(*state_) || state_->phase != InterstitialPhase::Loaded) return;
    // The phase stays Loaded when the screen is taken, so the caller can try Show again later.
    if (core.ScreenBusyLocked()) return;
    const auto& script = detail::BannerNetworkLocked().script;
    state_->phase = InterstitialPhase::Showing;

    detail::ScreenAd ad;
    // The state's address identifies this ad in the shared slot; the end action and Destroy pass
    // the same pointer to clear it. The closures stored below share the state, which keeps that
    // address valid.
    ad.owner = state_.get();
    ad.network = Network::Banner;
    ad.kind = AdKind::Interstitial;
    ad.id = state_->unitId;
    ad.startedAt = core.NowLocked();
    ad.totalSeconds = script.interstitialDurationSeconds;
    ad.closableAfterSeconds = script.interstitialClosableAfterSeconds;
    // With the default script the ad ends by itself 5 seconds after Show. The slot is cleared
    // before the close is posted, so it is already free when OnAdClosed is delivered.
    ad.endAction = core.ScheduleLocked(script.interstitialDurationSeconds, [state = state_] {
        detail::Core::Get().ClearScreenLocked(state.get());
        CloseLocked(state);
    });
    ad.onPlayerClose = [state = state_] { CloseLocked(state); };
    core.PutOnScreenLocked(std::move(ad));

    // Posted during Show, ahead of any close, and notes go out in posting order, so OnAdOpening
    // precedes OnAdClosed even for a very short ad.
    PostLocked(state_, [](const auto& h) { return h.OnAdOpening; });
    if (script.leaveApplicationOnShow) {
        PostLocked(state_, [](const auto& h) { return h.OnAdLeavingApplication; });
    }
}

void InterstitialAd::Destroy() {
    if (!state_) return;
    auto& core = detail::Core::Get();
    auto lock = core.Lock();
    // A repeated call, such as the destructor after an explicit Destroy, stops here.
    if (state_->destroyed) return;
    state_->destroyed = true;
    // Cancelling the load and clearing the slot covers an ad destroyed while loading or while
    // showing. No OnAdClosed is posted, and the liveness check in PostLocked would drop one
    // anyway.
    core.CancelLocked(state_->loadAction);
    core.ClearScreenLocked(state_.get());
}

std::string InterstitialAd::UnitId() const {
    if (!state_) return {};
    auto lock = detail::Core::Get().Lock();
    return state_->unitId;
}

}  // namespace henna::sdk
