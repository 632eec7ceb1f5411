// KelvaneSDK: the ad service.
#include "game/ads/KelvaneSDK.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "engine/records/FloatText.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/services/RunReset.h"
#include "engine/services/Time.h"
#include "engine/world/World.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/MainThreadQueue.h"
#include "sdk/AdPlatform.h"
#include "sdk/banner_network/BannerView.h"
#include "sdk/banner_network/InterstitialAd.h"
#include "sdk/banner_network/RewardBasedVideoAd.h"
#include "sdk/video_network/VideoNetwork.h"

namespace henna::game {
namespace {

// A network handler that only queues the service's own handler for the main thread. It may
// run on a network thread: it touches nothing but the queue, and finds it gone once the
// service is.
template <class... Params>
std::function<void(Params...)> Relay(std::weak_ptr<MainThreadQueue> queue, Ref<KelvaneSDK> service,
                                     void (KelvaneSDK::*handler)(Params...)) {
    // Each argument is copied into a tuple, because the queued call runs later, when a reference
    // such as the failure message may no longer be valid. The weak pointer is locked on the
    // calling thread, while the service itself is looked up only when the queued call runs on the
    // main thread, so a service that went away in between is skipped.
    return [queue = std::move(queue), service, handler](Params... args) {
        if (auto q = queue.lock()) {
            q->Post([service, handler, values = std::make_tuple(args...)] {
                if (KelvaneSDK* s = service.get()) {
                    std::apply([&](const auto&... a) { (s->*handler)(a...); }, values);
                }
            });
        }
    };
}

// The shortest text that reads back as the same number: 10 for ten, 2.5 for two and a half.
std::string GeneralNumber(double value) {
    return FloatText(value);
}

void RegisterNetworkReset() {
    // The static initialiser runs once per process, so the reset is registered a single time
    // however many services wake.
    static const bool registered = [] {
        // A new run starts with fresh networks: nothing loaded, default scripts.
        RegisterRunReset([] { sdk::ResetAll(); });
        return true;
    }();
    (void)registered;
}

}  // namespace

sdk::AdSize AdSizeOf(BannerSize size) {
    switch (size) {
        case BannerSize::Banner:
            return sdk::AdSize::Banner;
        case BannerSize::MediumRectangle:
            return sdk::AdSize::MediumRectangle;
        case BannerSize::IABBanner:
            return sdk::AdSize::IABBanner;
        case BannerSize::Leaderboard:
            return sdk::AdSize::Leaderboard;
        case BannerSize::SmartBanner:
            return sdk::AdSize::SmartBanner;
    }
    // Reached only by a value outside the enumerators, such as an integer cast to BannerSize; it
    // gets the same size as SmartBanner.
    return sdk::AdSize::SmartBanner;
}

// The queue exists from construction on, before Start hands weak references to it to the network
// handlers.
KelvaneSDK::KelvaneSDK() : queue_(std::make_shared<MainThreadQueue>()) {}
// Defined here and not in the header, where InterstitialAd and BannerView are only forward
// declared: the unique_ptr members need the complete types to delete them.
KelvaneSDK::~KelvaneSDK() = default;

// Null until Start has built the overlay.
AdOverlay* KelvaneSDK::overlay() const {
    return overlay_.get();
}

// Catches a service that wakes after another has started, for instance when its scene is loaded
// again. Since `instance` is set in Start and not here, two services waking together both pass
// this test; Start settles that case.
void KelvaneSDK::Awake() {
    RegisterNetworkReset();
    if (instance && instance.get() != this) world().Destroy(&gameObject());
}

// Overwrites the configured units in place, so it has to run before the first request reads them.
void KelvaneSDK::UseTestUnits() {
    bannerID = testBannerID;
    interestitialID = testInterstitialID;
    admobRewarded = testRewardedID;
}

void KelvaneSDK::Start() {
    if (isTest) UseTestUnits();
    SceneManager::DontDestroyOnLoad(&gameObject());
    // The first service to reach this point becomes the live one. A later one returns before it
    // touches the networks, so there is one set of requests and handlers and one overlay.
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        world().Destroy(&gameObject());
        return;
    }
    InitializeAdmob();
    RequestInterstitial();
    if (banner) RequestBanner();
    Platform::SetScreenNeverSleeps(true);
    AgreedUserConsentForVideoNetwork();
    InitializeVideoNetwork();
    Admob_Rewarded_Start();

    // The overlay is a root of its own and not a child of the service, so it needs its own call to
    // survive scene loads, and OnDestroy has to destroy it separately.
    GameObject* layer = GameObject::Create("AdOverlay");
    SceneManager::DontDestroyOnLoad(layer);
    AdOverlay* o = layer->AddComponent<AdOverlay>();
    o->Build();
    overlay_ = o;
}

void KelvaneSDK::Update() {
    // Keeps a duplicate that is waiting for its destruction from advancing the shared ad clock a
    // second time in the frame. It also protects the queue access below, as OnDestroy clears
    // `instance` together with `queue_`.
    if (instance.get() != this) return;
    // Ads run in real time, also while the game is paused.
    sdk::AdClock::Tick(Time::unscaledDeltaTime());
    // Draining after the tick lets notifications posted during the tick be handled in the same
    // frame, and the overlay is then refreshed with the state the handlers left.
    queue_->Drain();
    if (AdOverlay* o = overlay_.get()) o->Refresh(bannerView.get());
}

void KelvaneSDK::OnDestroy() {
    // A duplicate stops here: it must not clear the live service's `instance`, nor the handlers on
    // the rewarded-video object that both would share.
    if (instance.get() != this) return;
    instance.reset();
    // Late notifications must find nothing to call.
    queue_.reset();
    // The rewarded-video object belongs to the network and outlives this service, so its handlers
    // are removed instead of the object being destroyed.
    if (rewardBasedVideo) rewardBasedVideo->SetHandlers({});
    interstitial.reset();
    bannerView.reset();
    if (AdOverlay* o = overlay_.get()) world().Destroy(&o->gameObject());
}

// ---- banner network --------------------------------------------------------------------

void KelvaneSDK::InitializeAdmob() {
    sdk::BannerNetwork::Initialize(appid);
}

// Reads `bannerID` at the moment of the call, so test units must already be in place. Calling it
// again replaces the previous banner view.
void KelvaneSDK::RequestBanner() {
    bannerView = std::make_unique<sdk::BannerView>(bannerID, AdSizeOf(bannerSize), bannerPosition);
    bannerView->Load(sdk::AdRequest::Builder().Build());
}

void KelvaneSDK::ShowBanner() {
    if (bannerView) bannerView->Show();
}

void KelvaneSDK::HideBanner() {
    if (bannerView) bannerView->Hide();
}

// Builds a new ad object for each request and drops the previous one. The handlers are attached
// before LoadAd so that no notification of this load is missed, and they hold the queue weakly, so
// the ad cannot keep it alive after OnDestroy.
void KelvaneSDK::RequestInterstitial() {
    interstitial = std::make_unique<sdk::InterstitialAd>(interestitialID);
    const std::weak_ptr<MainThreadQueue> q = queue_;
    const Ref<KelvaneSDK> self(this);
    interstitial->SetHandlers({
        .OnAdLoaded = Relay(q, self, &KelvaneSDK::HandleOnAdLoaded),
        .OnAdFailedToLoad = Relay(q, self, &KelvaneSDK::HandleOnAdFailedToLoad),
        .OnAdOpening = Relay(q, self, &KelvaneSDK::HandleOnAdOpened),
        .OnAdClosed = Relay(q, self, &KelvaneSDK::HandleOnAdClosed),
        .OnAdLeavingApplication = Relay(q, self, &KelvaneSDK::HandleOnAdLeavingApplication),
    });
    request = sdk::AdRequest::Builder().Build();
    interstitial->LoadAd(request);
}

void KelvaneSDK::RequestLateInterstitial() {
    RequestInterstitial();
}

// A coroutine, so HandleOnAdClosed returns at once and the request follows after the delay.
Routine KelvaneSDK::RequestInterstitialLater() {
    co_await Wait(lateInterstitialDelay);
    RequestLateInterstitial();
}

void KelvaneSDK::HandleOnAdLoaded() {
    Log::Info("HandleAdLoaded event received");
    // Set when the queue is drained, so it can trail the network's own state by a frame;
    // ShowInterestitial therefore asks for both this flag and IsLoaded.
    adLoaded = true;
}

void KelvaneSDK::HandleOnAdFailedToLoad(const std::string& message) {
    Log::Info("HandleFailedToReceiveAd event received with message: " + message);
}

void KelvaneSDK::HandleOnAdOpened() {
    Log::Info("HandleAdOpened event received");
}

void KelvaneSDK::HandleOnAdClosed() {
    Log::Info("HandleAdClosed event received");
    // The ad can be destroyed here because Relay has queued this call: it runs from Update's drain
    // and not from inside the ad's own callback.
    interstitial.reset();
    adLoaded = false;
    StartCoroutine(RequestInterstitialLater());
}

void KelvaneSDK::HandleOnAdLeavingApplication() {
    Log::Info("HandleAdLeavingApplication event received");
}

void KelvaneSDK::AdBeforeGamePlay() {
    ShowInterestitial();
}

bool KelvaneSDK::InterstitialTooSoon() const {
    // No cap applies when the setting is zero or when nothing has been shown yet, which the
    // negative start value of `lastInterstitialAt_` marks.
    if (!(interstitialsEverySeconds > 0.0f) || lastInterstitialAt_ < 0.0) return false;
    const double since = Time::realtimeSinceStartup() - lastInterstitialAt_;
    // With a cap of 60 and the last interstitial at 100 s, a call at 130 s gives 30 and is held
    // back, while one at 160 s gives 60 and passes.
    if (since >= interstitialsEverySeconds) return false;
    Log::Info("Interstitial held back: the last one was " + std::to_string(std::lround(since)) +
              " s ago, and they come at most once every " +
              std::to_string(std::lround(interstitialsEverySeconds)) + " s");
    return true;
}

void KelvaneSDK::ShowInterestitial() {
    if (InterstitialTooSoon()) return;
    bool shown = false;
    if (adLoaded && interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
        // Another ad already on screen keeps it from showing: that is no interstitial shown.
        shown = !interstitial->IsLoaded();
    }
    if (shown) {
        lastInterstitialAt_ = Time::realtimeSinceStartup();
        Analytics::CustomEvent("iOS Admob Inerstital : Shown");
    } else {
        // The video network's plain video stands in, and counts as the interstitial.
        if (sdk::VideoNetwork::IsReady(placementIdVideoNetwork))
            lastInterstitialAt_ = Time::realtimeSinceStartup();
        ShowVideoNetworkAd();
        Analytics::CustomEvent("iOS Admob Inerstital : Not Shown");
    }
}

// Unlike the interstitial, this object is shared and reused: the handlers are attached once, and
// later requests load into the same object.
void KelvaneSDK::Admob_Rewarded_Start() {
    rewardBasedVideo = &sdk::RewardBasedVideoAd::Instance();
    const std::weak_ptr<MainThreadQueue> q = queue_;
    const Ref<KelvaneSDK> self(this);
    rewardBasedVideo->SetHandlers({
        .OnAdLoaded = Relay(q, self, &KelvaneSDK::HandleRewardBasedVideoLoaded),
        .OnAdFailedToLoad = Relay(q, self, &KelvaneSDK::HandleRewardBasedVideoFailedToLoad),
        .OnAdOpening = Relay(q, self, &KelvaneSDK::HandleRewardBasedVideoOpened),
        .OnAdStarted = Relay(q, self, &KelvaneSDK::HandleRewardBasedVideoStarted),
        .OnAdRewarded = Relay(q, self, &KelvaneSDK::HandleRewardBasedVideoRewarded),
        .OnAdClosed = Relay(q, self, &KelvaneSDK::HandleRewardBasedVideoClosed),
        .OnAdLeavingApplication =
            Relay(q, self, &KelvaneSDK::HandleRewardBasedVideoLeftApplication),
    });
    RequestRewardedVideo();
}

void KelvaneSDK::RequestRewardedVideo() {
    if (rewardBasedVideo)
        rewardBasedVideo->LoadAd(sdk::AdRequest::Builder().Build(), admobRewarded);
}

void KelvaneSDK::HandleRewardBasedVideoLoaded() {
    Log::Info("HandleRewardBasedVideoLoaded event received");
}

void KelvaneSDK::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void KelvaneSDK::HandleRewardBasedVideoOpened() {
    Log::Info("HandleRewardBasedVideoOpened event received");
}

void KelvaneSDK::HandleRewardBasedVideoStarted() {
    Log::Info("HandleRewardBasedVideoStarted event received");
}

void KelvaneSDK::HandleRewardBasedVideoRewarded(const sdk::Reward& reward) {
    Log::Info("HandleRewardBasedVideoRewarded event received for " + GeneralNumber(reward.amount) +
              " " + reward.type);
    // The flag makes one request pay at most once, whichever network reports it. It is cleared
    // before the event is raised, so a listener that starts another rewarded video from inside the
    // event does not lose its new request.
    if (isRewardBasedAd) {
        isRewardBasedAd = false;
        if (!rewarderVideoEvent.empty()) rewarderVideoEvent.Raise(true);
    }
}

void KelvaneSDK::HandleRewardBasedVideoClosed() {
    Log::Info("HandleRewardBasedVideoClosed event received");
}

void KelvaneSDK::HandleRewardBasedVideoLeftApplication() {
    Log::Info("HandleRewardBasedVideoLeftApplication event received");
}

// ---- rewarded videos -------------------------------------------------------------------

bool KelvaneSDK::IsRewardedVideoAvailable() const {
    return sdk::VideoNetwork::IsReady(placementIdRewarded) ||
           (rewardBasedVideo && rewardBasedVideo->IsLoaded());
}

// The flag is set before the video starts, because the result handlers of both networks pay only
// while it is set. The panel branch leaves it alone, as no video is going to report.
void KelvaneSDK::ShowRewarderVideoAdVideoNetworkFirst() {
    if (sdk::VideoNetwork::IsReady(placementIdRewarded)) {
        isRewardBasedAd = true;
        ShowVideoNetworkRewardedAd();
    } else if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
        isRewardBasedAd = true;
        rewardBasedVideo->Show();
    } else if (!videoPanelTemplate.empty()) {
        Instantiate(videoPanelTemplate);
    }
}

void KelvaneSDK::ShowRewarderVideoAd() {
    isRewardBasedAd = true;
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded())
        rewardBasedVideo->Show();
    else
        ShowVideoNetworkRewardedAd();
}

// Leaves `isRewardBasedAd` as it is, so when no reward is pending, a video watched to the end is
// logged and raises no event.
void KelvaneSDK::ShowAdmobRewarded() {
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded())
        rewardBasedVideo->Show();
    else
        AdOnLevelComplete();
}

void KelvaneSDK::AdOnLevelComplete() {
    ShowVideoNetworkAd();
}

// Hands on either outcome, unlike the network handlers, which raise only true. A second call
// without a new request does nothing.
void KelvaneSDK::FireRewardedVideoEvent(bool result) {
    if (!isRewardBasedAd) return;
    isRewardBasedAd = false;
    if (!rewarderVideoEvent.empty()) rewarderVideoEvent.Raise(result);
}

// ---- video network ---------------------------------------------------------------------

void KelvaneSDK::AgreedUserConsentForVideoNetwork() {
    sdk::VideoNetwork::SetMetaData("gdpr", "consent", "true");
}

void KelvaneSDK::InitializeVideoNetwork() {
    if (sdk::VideoNetwork::IsSupported())
        sdk::VideoNetwork::Initialize(videoNetworkIdAndroid, isTest);
}

void KelvaneSDK::ShowVideoNetworkAd() {
    if (sdk::VideoNetwork::IsReady(placementIdVideoNetwork))
        sdk::VideoNetwork::Show(placementIdVideoNetwork);
}

void KelvaneSDK::ShowVideoNetworkRewardedAd() {
    if (!sdk::VideoNetwork::IsReady(placementIdRewarded)) return;
    // The result goes through Relay as well, so HandleShowResult runs on the main thread during a
    // later drain and not inside the network's callback.
    sdk::VideoNetwork::Show(placementIdRewarded,
                            Relay(queue_, Ref<KelvaneSDK>(this), &KelvaneSDK::HandleShowResult));
}

void KelvaneSDK::HandleShowResult(sdk::ShowResult result) {
    switch (result) {
        case sdk::ShowResult::Finished:
            Log::Info("Video completed - Offer a reward to the player");
            // Follows the same rule as the banner network's reward: test the flag, clear it, then
            // raise.
            if (isRewardBasedAd) {
                isRewardBasedAd = false;
                if (!rewarderVideoEvent.empty()) rewarderVideoEvent.Raise(true);
            }
            break;
        case sdk::ShowResult::Skipped:
            Log::Warning("Video was skipped - Do NOT reward the player");
            break;
        case sdk::ShowResult::Failed:
            Log::Error("Video failed to show");
            break;
    }
}

// ---- outbound links --------------------------------------------------------------------

std::string KelvaneSDK::StorePageAddress(const std::string& detailsUrl,
                                         const std::string& storeId) {
    // Expects `detailsUrl` without a query of its own, since "?id=" is appended as it stands; a
    // store id of abc ends the address in "?id=abc".
    return detailsUrl + "?id=" + storeId;
}

void KelvaneSDK::RateUsRUL() {
    Platform::OpenURL(StorePageAddress(storeDetailsURL, bundleIdentifier));
    Log::Info("Visited rate us link");
}

void KelvaneSDK::MoreGames() {
    Platform::OpenURL(moreGames);
    Log::Info("Visited more fun link");
}

void KelvaneSDK::FaceBook() {
    Platform::OpenURL(facebookPage);
    Log::Info("Visited Facebook link");
}

void KelvaneSDK::Twitter() {
    Log::Info("Visited Twitter link");
}

void KelvaneSDK::Gmail() {
    Platform::OpenURL(gmailPage);
    Log::Info("Visited Gamil link");
}

void KelvaneSDK::SendEmail() {
    // Subject and body are escaped so that characters such as "&" cannot end a field early; the
    // body becomes "Regarding%20Game%0A". The mail address is left as it is, because escaping
    // would turn its "@" into "%40".
    Platform::OpenURL("mailto:" + developerMail + "?subject=" + MyEscapeURL(bundleIdentifier) +
                      "&body=" + MyEscapeURL("Regarding Game\n"));
}

std::string KelvaneSDK::MyEscapeURL(const std::string& url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Three characters per byte is the longest possible result, so the string never has to grow in
    // the loop.
    out.reserve(url.size() * 3);
    for (const char c : url) {
        // Plain char may be signed, and a byte above 127 would then give a negative index into
        // kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                          (byte >= '0' && byte <= '9');
        if (kept) {
            out.push_back(c);
        } else if (byte == ' ') {
            // Form escaping writes a space as "+"; a mail program wants "%20".
            out.append("%20");
        } else {
            // The high half of the byte comes first: a line feed, 0x0A, becomes "%0A", and the two
            // UTF-8 bytes of "é", 0xC3 and 0xA9, become "%C3%A9".
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0f]);
        }
    }
    return out;
}

}  // namespace henna::game
