// AdSize: the size and screen position of a banner of the banner network.
#pragma once

namespace henna::sdk {

/// A banner size in density-independent pixels. A smart banner spans the screen width and
/// its height is chosen by the network (smartBannerHeight).
struct AdSize {
    int width = 0;
    int height = 0;
    bool smartBanner = false;

    /// Height the network picks for a smart banner.
    static constexpr int smartBannerHeight = 50;

    static const AdSize Banner;           ///< 320 x 50.
    static const AdSize MediumRectangle;  ///< 300 x 250.
    static const AdSize IABBanner;        ///< 468 x 60.
    static const AdSize Leaderboard;      ///< 728 x 90.
    static const AdSize SmartBanner;      ///< Full width x smartBannerHeight.

    /// The size as drawn on a screen `screenWidth` wide (smart banners resolved).
    [[nodiscard]] constexpr AdSize Resolved(int screenWidth) const {
        return smartBanner ? AdSize{screenWidth, smartBannerHeight, true} : *this;
    }

    friend constexpr bool operator==(const AdSize&, const AdSize&) = default;
};

inline constexpr AdSize AdSize::Banner{320, 50, false};
inline constexpr AdSize AdSize::MediumRectangle{300, 250, false};
inline constexpr AdSize AdSize::IABBanner{468, 60, false};
inline constexpr AdSize AdSize::Leaderboard{728, 90, false};
inline constexpr AdSize AdSize::SmartBanner{0, 0, true};

/// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

}  // namespace henna::sdk
