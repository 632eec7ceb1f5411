// BannerNetworkState: state of the banner network shared by its ad objects. Private to the
// network's sources; everything here is used with the core lock held.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/banner_network/AdSize.h"
#include "sdk/banner_network/BannerNetworkScript.h"
#include "sdk/banner_network/InterstitialAd.h"

namespace henna::sdk::detail {

/// One banner.
struct BannerState {
    std::uint64_t epoch = 0;
    std::string unitId;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
    bool destroyed = false;
    bool loading = false;
    bool loaded = false;
    bool hidden = false;
};

/// Where an interstitial is in its one-shot life.
enum class InterstitialPhase { Idle, Loading, Loaded, Failed, Showing, Shown };

/// One interstitial.
struct InterstitialState {
    std::uint64_t epoch = 0;
    std::string unitId;
    InterstitialHandlers handlers;
    InterstitialPhase phase = InterstitialPhase::Idle;
    bool destroyed = false;
    std::uint64_t loadAction = 0;
};

/// The network as a whole.
struct BannerNetworkState {
    bool initialized = false;
    std::string appId;
    BannerNetworkScript script;
    std::vector<std::weak_ptr<BannerState>> banners;  ///< For VisibleBanners, oldest first.
};

BannerNetworkState& BannerNetworkLocked();

/// Queues a banner network notification for the next tick, on the scripted thread.
void PostBannerNoteLocked(std::function<void()> note);

/// Back to a fresh rewarded-video object (no handlers, nothing loaded).
void ResetRewardBasedVideoLocked();

/// The banner belongs to the current run and was not destroyed.
[[nodiscard]] bool IsLiveLocked(const BannerState& banner);
/// The interstitial belongs to the current run and was not destroyed.
[[nodiscard]] bool IsLiveLocked(const InterstitialState& ad);

}  // namespace henna::sdk::detail
