// AdScreen: what a full-screen ad of either network is showing right now.
//
// Only one full-screen ad is on screen at a time. The host draws an overlay from ActiveAd()
// and forwards the player's close button to CloseActiveAd().
#pragma once

#include <optional>
#include <string>

namespace henna::sdk {

/// Which simulated network an ad comes from.
enum class Network { Banner, Video };

/// What kind of full-screen ad is on screen.
enum class AdKind {
    Interstitial,       ///< Banner network interstitial.
    RewardedVideo,      ///< Banner network rewarded video.
    Video,              ///< Video network plain (skippable) placement.
    RewardedPlacement,  ///< Video network rewarded placement.
};

/// A snapshot of the ad on screen.
struct ActiveAdInfo {
    Network network = Network::Banner;
    AdKind kind = AdKind::Interstitial;
    std::string id;                 ///< Unit identifier (banner network) or placement id.
    double remainingSeconds = 0.0;  ///< Until it ends by itself.
    double totalSeconds = 0.0;      ///< Its whole play time.
    bool closable = false;          ///< CloseActiveAd would close it now.
};

/// The full-screen ad on screen, if any.
[[nodiscard]] std::optional<ActiveAdInfo> ActiveAd();

/// The player closes the ad on screen. Returns false when nothing is on screen or it is not
/// closable yet. Closing pays nothing: an interstitial reports closed, a banner network
/// rewarded video reports closed without rewarded, a video network placement reports Skipped.
/// Those notifications are delivered at the next AdClock::Tick.
bool CloseActiveAd();

}  // namespace henna::sdk
