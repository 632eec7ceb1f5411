// BannerNetwork: the simulated banner ad network (banners, interstitials, rewarded videos).
//
// Initialise it once with the application identifier, then create BannerView and
// InterstitialAd objects and use RewardBasedVideoAd::Instance(). Loads before Initialize
// fail with notInitializedMessage. Everything advances on AdClock::Tick.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/banner_network/AdSize.h"
#include "sdk/banner_network/BannerNetworkScript.h"

namespace henna::sdk {

/// A banner the host should draw this frame.
struct BannerInfo {
    std::string unitId;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
};

/// The network as a whole: initialisation, its script and what it shows.
class BannerNetwork {
  public:
    /// Published test units: they always fill (subject to the script) and pay nothing real.
    static constexpr std::string_view testBannerUnitId = "ca-app-pub-3940256099942544/6300978111";
    static constexpr std::string_view testInterstitialUnitId =
        "ca-app-pub-3940256099942544/1033173712";
    static constexpr std::string_view testRewardedUnitId = "ca-app-pub-3940256099942544/5224354917";

    /// Failure message of a load started before Initialize.
    static constexpr std::string_view notInitializedMessage = "Network not initialized";

    /// Starts the network for this application. Later calls replace the identifier.
    static void Initialize(std::string appId);
    [[nodiscard]] static bool IsInitialized();
    /// The identifier passed to Initialize; empty before.
    [[nodiscard]] static std::string AppId();

    /// The live script; edits apply to loads and shows started afterwards.
    [[nodiscard]] static BannerNetworkScript& Script();

    /// Banners loaded, shown and not destroyed, in creation order.
    [[nodiscard]] static std::vector<BannerInfo> VisibleBanners();
};

}  // namespace henna::sdk
