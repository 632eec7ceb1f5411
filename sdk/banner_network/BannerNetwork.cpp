// BannerNetwork: initialisation, script and the list of banners to draw.
#include "sdk/banner_network/BannerNetwork.h"

#include <utility>

#include "sdk/banner_network/BannerNetworkState.h"
#include "sdk/detail/Core.h"
#include "sdk/detail/Resets.h"

namespace henna::sdk {

namespace detail {

// The state is a function-local static, built on first use and then kept at one address. The
// reference it returns must be used with the core lock held, because all ad objects of this
// network share it.
BannerNetworkState& BannerNetworkLocked() {
    static BannerNetworkState state;
    return state;
}

void PostBannerNoteLocked(std::function<void()> note) {
    // The delivery thread is read from the script when the note is posted, so flipping
    // deliverOnWorkerThread later does not move notes already queued.
    Core::Get().PostLocked(BannerNetworkLocked().script.deliverOnWorkerThread, std::move(note));
}

bool IsLiveLocked(const BannerState& banner) {
    // Each ad is stamped with the core's epoch at creation; one whose stamp no longer matches
    // counts as destroyed even though its owner never called Destroy.
    return !banner.destroyed && banner.epoch == Core::Get().EpochLocked();
}

bool IsLiveLocked(const InterstitialState& ad) {
    return !ad.destroyed && ad.epoch == Core::Get().EpochLocked();
}

void ResetBannerNetworkLocked() {
    // Assigning in place keeps references from Script() pointing at the live script, now back to
    // its defaults. The rewarded video's state lives in its own source file, so it needs the
    // separate call below.
    BannerNetworkLocked() = BannerNetworkState{};
    ResetRewardBasedVideoLocked();
}

}  // namespace detail

void BannerNetwork::Initialize(std::string appId) {
    auto lock = detail::Core::Get().Lock();
    auto& network = detail::BannerNetworkLocked();
    network.initialized = true;
    network.appId = std::move(appId);
}

bool BannerNetwork::IsInitialized() {
    auto lock = detail::Core::Get().Lock();
    return detail::BannerNetworkLocked().initialized;
}

std::string BannerNetwork::AppId() {
    auto lock = detail::Core::Get().Lock();
    return detail::BannerNetworkLocked().appId;
}

BannerNetworkScript& BannerNetwork::Script() {
    return detail::BannerNetworkLocked().script;
}

std::vector<BannerInfo> BannerNetwork::VisibleBanners() {
    auto lock = detail::Core::Get().Lock();
    auto& banners = detail::BannerNetworkLocked().banners;
    // The list holds only weak references, so entries whose banner state is gone are pruned here.
    std::erase_if(banners, [](const auto& weak) { return weak.expired(); });
    std::vector<BannerInfo> visible;
    for (const auto& weak : banners) {
        const auto banner = weak.lock();
        // The null check still matters after the pruning: a BannerView releases its state after
        // Destroy has given up the lock, so a banner can expire in between.
        if (banner && detail::IsLiveLocked(*banner) && banner->loaded && !banner->hidden) {
            // The size is passed on as requested. A smart banner is still 0 x 0 here and needs
            // AdSize::Resolved, which on a 400 wide screen gives 400 x 50.
            visible.push_back(BannerInfo{banner->unitId, banner->size, banner->position});
        }
    }
    return visible;
}

}  // namespace henna::sdk
