// InterstitialAd: one full-screen interstitial of the banner network, used once.
//
// Order of notifications for one object: OnAdLoaded or OnAdFailedToLoad (after the load
// delay); then, if shown, OnAdOpening, [OnAdLeavingApplication], and exactly one OnAdClosed
// when it ends by itself or the player closes it. All arrive at AdClock::Tick.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/banner_network/AdRequest.h"

namespace henna::sdk {

namespace detail {
struct InterstitialState;
}

/// Handlers of one interstitial; any may be empty.
struct InterstitialHandlers {
    std::function<void()> OnAdLoaded{};
    std::function<void(const std::string& message)> OnAdFailedToLoad{};
    std::function<void()> OnAdOpening{};
    std::function<void()> OnAdClosed{};
    std::function<void()> OnAdLeavingApplication{};
};

/// An interstitial owned by the caller; destroying the object destroys the ad.
class InterstitialAd {
  public:
    explicit InterstitialAd(std::string unitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;
    InterstitialAd(InterstitialAd&&) noexcept = default;
    /// Destroys the ad this object held, then takes over `other`'s.
    InterstitialAd& operator=(InterstitialAd&& other) noexcept;

    /// Replaces the handlers; notifications not yet delivered use the new ones.
    void SetHandlers(InterstitialHandlers handlers);
    /// Starts a load (outcome from the script as it is now). Ignored while loading, loaded,
    /// showing or after it was shown; allowed again after a failed load.
    void LoadAd(const AdRequest& request);
    /// Loaded and not shown yet.
    [[nodiscard]] bool IsLoaded() const;
    /// Puts it on screen. Does nothing unless loaded, or while another ad is on screen.
    void Show();
    /// Removes it (also from the screen, without OnAdClosed) and drops its pending
    /// notifications; every later call does nothing.
    void Destroy();

    [[nodiscard]] std::string UnitId() const;

  private:
    std::shared_ptr<detail::InterstitialState> state_;
};

}  // namespace henna::sdk
