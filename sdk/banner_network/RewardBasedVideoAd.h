// RewardBasedVideoAd: the banner network's single shared rewarded-video object.
//
// Order of notifications: OnAdLoaded or OnAdFailedToLoad (after the load delay); when shown,
// OnAdOpening, OnAdStarted, [OnAdLeavingApplication]; then either OnAdRewarded followed by
// OnAdClosed (watched to the end), or OnAdClosed alone (closed early). All arrive at
// AdClock::Tick. A shown video is used up: IsLoaded is false until the next load.
#pragma once

#include <functional>
#include <string>

#include "sdk/banner_network/AdRequest.h"
#include "sdk/banner_network/BannerNetworkScript.h"

namespace henna::sdk {

/// Handlers of the rewarded-video object; any may be empty.
struct RewardBasedVideoHandlers {
    std::function<void()> OnAdLoaded{};
    std::function<void(const std::string& message)> OnAdFailedToLoad{};
    std::function<void()> OnAdOpening{};
    std::function<void()> OnAdStarted{};
    std::function<void(const Reward& reward)> OnAdRewarded{};
    std::function<void()> OnAdClosed{};
    std::function<void()> OnAdLeavingApplication{};
};

/// The one rewarded-video object; lives for the whole process.
class RewardBasedVideoAd {
  public:
    /// The shared object.
    [[nodiscard]] static RewardBasedVideoAd& Instance();

    RewardBasedVideoAd(const RewardBasedVideoAd&) = delete;
    RewardBasedVideoAd& operator=(const RewardBasedVideoAd&) = delete;
    RewardBasedVideoAd(RewardBasedVideoAd&&) = delete;
    RewardBasedVideoAd& operator=(RewardBasedVideoAd&&) = delete;

    /// Replaces the handlers; notifications not yet delivered use the new ones.
    void SetHandlers(RewardBasedVideoHandlers handlers);
    /// Starts loading a video of `unitId`. Ignored while loading, loaded or showing.
    void LoadAd(const AdRequest& request, const std::string& unitId);
    /// A video is loaded and not shown yet.
    [[nodiscard]] bool IsLoaded() const;
    /// Puts the loaded video on screen. Does nothing unless loaded, or while another ad is
    /// on screen.
    void Show();
    /// Unit of the last load; empty before.
    [[nodiscard]] std::string UnitId() const;

  private:
    RewardBasedVideoAd() = default;
    ~RewardBasedVideoAd() = default;
};

}  // namespace henna::sdk
