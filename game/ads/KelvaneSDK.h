// KelvaneSDK: the one ad service in front of the banner network and the video network.
//
// It lives in the first scene, makes itself the single live instance, and survives every
// later scene load. Scenes reach it through `instance`, which may be empty: test it first.
// Network notifications may come from other threads; they are queued and handled here on
// the main thread, in the service's Update, which also advances the networks' clock by the
// frame's unscaled time and draws what the networks show (AdOverlay).
//
// Configure it on a ROOT object of a scene (it keeps its whole root across loads):
//   {"name": "AdService", "components": [{"type": "KelvaneSDK", "banner": true,
//     "bannerPosition": "Bottom", "appid": "...", "interestitialID": "...", "isTest": true,
//     "videoPanelTemplate": "NoVideoPanel", ...}]}
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Enums.h"
#include "engine/scene/Prefab.h"
#include "game/ads/RewarderVideoEvent.h"
#include "sdk/banner_network/AdRequest.h"
#include "sdk/banner_network/AdSize.h"
#include "sdk/banner_network/BannerNetwork.h"
#include "sdk/banner_network/BannerNetworkScript.h"
#include "sdk/video_network/VideoNetworkScript.h"

namespace henna::sdk {
class BannerView;
class InterstitialAd;
class RewardBasedVideoAd;
}  // namespace henna::sdk

namespace henna::game {

class AdOverlay;
class MainThreadQueue;

/// Banner sizes of the banner network.
enum class BannerSize : int {
    Banner = 0,
    MediumRectangle = 1,
    IABBanner = 2,
    Leaderboard = 3,
    SmartBanner = 4
};

/// The banner network's size for a value.
[[nodiscard]] sdk::AdSize AdSizeOf(BannerSize size);

class KelvaneSDK final : public Component {
  public:
    /// The single live service; empty until the first service starts, and once it is gone.
    static inline Ref<KelvaneSDK> instance;

    /// Seconds of game time between a closed interstitial and the next request.
    static constexpr double lateInterstitialDelay = 10.0;

    // ---- settings (configured in the scene) ------------------------------------------
    bool banner = false;  ///< request a banner at start
    BannerSize bannerSize = BannerSize::SmartBanner;
    sdk::AdPosition bannerPosition = sdk::AdPosition::Bottom;
    std::string moreGames;              ///< address of the more-games page
    std::string bundleIdentifier;       ///< the application's store identifier
    std::string appid;                  ///< application identifier at the banner network
    std::string bannerID;               ///< banner unit
    std::string interestitialID;        ///< interstitial unit
    std::string admobRewarded;          ///< rewarded-video unit of the banner network
    std::string videoNetworkIdAndroid;  ///< game identifier at the video network
    Prefab videoPanelTemplate;          ///< shown when no rewarded video is available
    bool isTest = false;  ///< test units at the banner network, test mode at the video network
    /// The banner network's published test units, used instead of the three above when isTest.
    std::string testBannerID{sdk::BannerNetwork::testBannerUnitId};
    std::string testInterstitialID{sdk::BannerNetwork::testInterstitialUnitId};
    std::string testRewardedID{sdk::BannerNetwork::testRewardedUnitId};
    /// The store's application-details page; a game's page is this with `?id=<store id>`.
    static constexpr const char* kDefaultStoreDetailsURL =
        "https://play.google.com/store/apps/details";
    /// Where the outbound links go.
    std::string storeDetailsURL = kDefaultStoreDetailsURL;
    std::string facebookPage = "https://www.facebook.com/";
    std::string gmailPage = "https://plus.google.com/";
    std::string developerMail = "support@henna-games.example";
    /// Interstitials come at most once in this many seconds of real time, as a publisher
    /// caps them at the networks; a request sooner shows nothing. 0: no cap.
    float interstitialsEverySeconds = 0.0f;

    template <class V>
    void visit(V& v) {
        v("banner", banner);
        v("bannerSize", bannerSize);
        v("bannerPosition", bannerPosition);
        v("moreGames", moreGames);
        v("bundleIdentifier", bundleIdentifier);
        v("appid", appid);
        v("bannerID", bannerID);
        v("interestitialID", interestitialID);
        v("admobRewarded", admobRewarded);
        v("videoNetworkIdAndroid", videoNetworkIdAndroid);
        v("videoPanelTemplate", videoPanelTemplate);
        v("isTest", isTest);
        v("testBannerID", testBannerID);
        v("testInterstitialID", testInterstitialID);
        v("testRewardedID", testRewardedID);
        v("storeDetailsURL", storeDetailsURL);
        v("facebookPage", facebookPage);
        v("gmailPage", gmailPage);
        v("developerMail", developerMail);
        v("interstitialsEverySeconds", interstitialsEverySeconds);
    }
    template <class R>
    void CheckLoaded(R& r) {
        r.Clamp("interstitialsEverySeconds", interstitialsEverySeconds, 0.0f, 86400.0f);
    }

    // ---- run-time state ----------------------------------------------------------------
    std::unique_ptr<sdk::InterstitialAd> interstitial;  ///< replaced on every request
    std::unique_ptr<sdk::BannerView> bannerView;        ///< empty unless `banner`
    sdk::AdRequest request;                             ///< the last interstitial request
    /// Raised with true when a rewarded video was watched to the end.
    RewarderVideoEvent rewarderVideoEvent;
    bool isRewardBasedAd = false;  ///< a reward was asked for and not reported yet
    bool adLoaded = false;         ///< the current interstitial reported loaded
    std::string placementIdRewarded = "rewardedVideo";
    std::string placementIdVideoNetwork = "video";
    sdk::RewardBasedVideoAd* rewardBasedVideo = nullptr;  ///< the network's shared object

    KelvaneSDK();
    ~KelvaneSDK() override;

    /// A second service destroys itself.
    void Awake() override;
    /// The start-up sequence (test units, keep across loads, networks, first requests).
    void Start() override;
    /// Advances the ad clock, runs queued notifications, refreshes the overlay.
    void Update() override;
    void OnDestroy() override;

    // ---- entry points ------------------------------------------------------------------
    /// Shows an interstitial now if one is ready (before a story scene is left), unless one
    /// was shown less than `interstitialsEverySeconds` ago.
    void AdBeforeGamePlay();
    /// Starts a rewarded video, video network first; shows the no-video panel when none is ready.
    void ShowRewarderVideoAdVideoNetworkFirst();
    /// True when either network has a rewarded video ready to show now (what
    /// ShowRewarderVideoAdVideoNetworkFirst tries first).
    [[nodiscard]] bool IsRewardedVideoAvailable() const;
    /// Makes the banner visible; nothing when no banner was requested.
    void ShowBanner();
    /// Hides the banner; nothing when no banner was requested.
    void HideBanner();

    // ---- further operations ------------------------------------------------------------
    void InitializeAdmob();
    void RequestBanner();
    void RequestInterstitial();
    /// The request 10 s after a closed interstitial: RequestInterstitial.
    void RequestLateInterstitial();
    void AgreedUserConsentForVideoNetwork();
    void InitializeVideoNetwork();
    /// Attaches the seven rewarded-video handlers and requests a video.
    void Admob_Rewarded_Start();
    void RequestRewardedVideo();
    /// Banner network interstitial if loaded, else the video network's plain video.
    void ShowInterestitial();
    /// Shows the video network's plain video placement.
    void AdOnLevelComplete();
    /// Rewarded video, banner network first.
    void ShowRewarderVideoAd();
    /// The banner network's rewarded video without a pending reward, else AdOnLevelComplete.
    void ShowAdmobRewarded();
    void ShowVideoNetworkAd();
    void ShowVideoNetworkRewardedAd();
    /// Reports a pending reward (clearing it) to the event's handlers.
    void FireRewardedVideoEvent(bool result);
    /// Result of a shown rewarded placement of the video network.
    void HandleShowResult(sdk::ShowResult result);

    // Interstitial handlers (main thread).
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();
    // Rewarded-video handlers of the banner network (main thread).
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(const sdk::Reward& reward);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    // ---- outbound links ----------------------------------------------------------------
    /// Opens the store page of `bundleIdentifier`; logs "Visited rate us link".
    void RateUsRUL();
    /// The store page of the game `storeId` under `detailsUrl` (the rate-us address form).
    [[nodiscard]] static std::string StorePageAddress(const std::string& detailsUrl,
                                                      const std::string& storeId);
    /// Opens `moreGames`; logs "Visited more fun link".
    void MoreGames();
    /// Opens `facebookPage`; logs "Visited Facebook link".
    void FaceBook();
    /// Opens nothing; logs "Visited Twitter link".
    void Twitter();
    /// Opens `gmailPage`; logs "Visited Gamil link".
    void Gmail();
    /// Opens a mail to `developerMail` about `bundleIdentifier`.
    void SendEmail();
    /// `url` escaped for a mail link: letters and digits kept, a space as "%20", every other
    /// UTF-8 byte as "%" and two upper-case hexadecimal digits.
    [[nodiscard]] static std::string MyEscapeURL(const std::string& url);

    /// The overlay that draws the networks' ads (tests press its close button).
    [[nodiscard]] AdOverlay* overlay() const;

  private:
    Routine RequestInterstitialLater();
    void UseTestUnits();
    /// True (and logged) when an interstitial now would come too soon after the last one.
    [[nodiscard]] bool InterstitialTooSoon() const;

    std::shared_ptr<MainThreadQueue> queue_;
    Ref<AdOverlay> overlay_;
    double lastInterstitialAt_ = -1.0;  // real seconds at the last one shown, -1: none yet
};

}  // namespace henna::game

namespace henna {

template <>
struct EnumNames<game::BannerSize> {
    static constexpr EnumEntry entries[] = {{"Banner", 0},
                                            {"MediumRectangle", 1},
                                            {"IABBanner", 2},
                                            {"Leaderboard", 3},
                                            {"SmartBanner", 4}};
};

template <>
struct EnumNames<sdk::AdPosition> {
    static constexpr EnumEntry entries[] = {{"Top", 0},      {"Bottom", 1},     {"TopLeft", 2},
                                            {"TopRight", 3}, {"BottomLeft", 4}, {"BottomRight", 5},
                                            {"Center", 6}};
};

}  // namespace henna
