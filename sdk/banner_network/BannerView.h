// BannerView: one banner of the banner network. The network shows it at its position as
// soon as it has loaded; Hide and Show toggle it. Banners send no notifications.
#pragma once

#include <memory>
#include <string>

#include "sdk/banner_network/AdRequest.h"
#include "sdk/banner_network/AdSize.h"

namespace henna::sdk {

namespace detail {
struct BannerState;
}

/// A banner owned by the caller; destroying the object destroys the banner.
class BannerView {
  public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;
    BannerView(BannerView&&) noexcept = default;
    /// Destroys the ad this object held, then takes over `other`'s.
    BannerView& operator=(BannerView&& other) noexcept;

    /// Loads after the script's load delay, then shows unless hidden. Ignored while loading
    /// or loaded, and when the network is not initialised.
    void Load(const AdRequest& request);
    /// Makes a hidden banner visible again (once loaded).
    void Show();
    /// Hides it; it stays loaded.
    void Hide();
    /// Loaded, not hidden and not destroyed.
    [[nodiscard]] bool IsVisible() const;
    [[nodiscard]] bool IsLoaded() const;
    /// Removes it for good; every later call does nothing.
    void Destroy();

    [[nodiscard]] std::string UnitId() const;
    [[nodiscard]] AdSize Size() const;
    [[nodiscard]] AdPosition Position() const;

  private:
    std::shared_ptr<detail::BannerState> state_;
};

}  // namespace henna::sdk
