// BannerView: a banner that loads after the script's delay and then shows at its position.
#include "sdk/banner_network/BannerView.h"

#include <utility>

#include "sdk/banner_network/BannerNetworkState.h"
#include "sdk/detail/Core.h"

namespace henna::sdk {

// Creating a view only registers its state; nothing loads until Load. The network gets a weak
// reference, so the list never keeps a banner alive.
BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : state_(std::make_shared<detail::BannerState>()) {
    auto& core = detail::Core::Get();
    auto lock = core.Lock();
    state_->epoch = core.EpochLocked();
    state_->unitId = std::move(unitId);
    state_->size = size;
    state_->position = position;
    detail::BannerNetworkLocked().banners.push_back(state_);
}

BannerView::~BannerView() {
    Destroy();
}

BannerView& BannerView::operator=(BannerView&& other) noexcept {
    // Without this check, self-assignment would mark the view's own banner as destroyed.
    if (this != &other) {
        Destroy();
        state_ = std::move(other.state_);
    }
    return *this;
}

void BannerView::Load(const AdRequest& /*request*/) {
    // The state pointer is null only after the view was moved from; every method checks this
    // before taking the lock.
    if (!state_) return;
    auto& core = detail::Core::Get();
    auto lock = core.Lock();
    auto& banner = *state_;
    const auto& network = detail::BannerNetworkLocked();
    if (!detail::IsLiveLocked(banner) || banner.loading || banner.loaded) return;
    // Both cases return silently and leave `loading` false, so a Load made before Initialize can
    // simply be repeated afterwards.
    if (!network.initialized || !network.script.bannerLoads) return;
    banner.loading = true;
    // The closure shares ownership of the state, so it stays valid if the view is gone before the
    // delay ends.
    core.ScheduleLocked(network.script.loadDelaySeconds, [state = state_] {
        state->loading = false;
        // Destroy does not cancel a pending load, so liveness is checked again here; a banner
        // destroyed meanwhile never becomes loaded.
        if (detail::IsLiveLocked(*state)) state->loaded = true;
    });
}

void BannerView::Show() {
    if (!state_) return;
    auto lock = detail::Core::Get().Lock();
    if (detail::IsLiveLocked(*state_)) state_->hidden = false;
}

void BannerView::Hide() {
    if (!state_) return;
    auto lock = detail::Core::Get().Lock();
    // Hiding is independent of loading: a banner hidden during its load finishes loading but stays
    // invisible until Show.
    if (detail::IsLiveLocked(*state_)) state_->hidden = true;
}

bool BannerView::IsVisible() const {
    if (!state_) return false;
    auto lock = detail::Core::Get().Lock();
    return detail::IsLiveLocked(*state_) && state_->loaded && !state_->hidden;
}

bool BannerView::IsLoaded() const {
    if (!state_) return false;
    auto lock = detail::Core::Get().Lock();
    return detail::IsLiveLocked(*state_) && state_->loaded;
}

void BannerView::Destroy() {
    if (!state_) return;
    auto lock = detail::Core::Get().Lock();
    // Setting the flag is enough to take the banner off the screen, since VisibleBanners filters
    // on it and prunes the entry once the state is released.
    state_->destroyed = true;
}

std::string BannerView::UnitId() const {
    // There is no liveness check here, so a destroyed banner still reports its identifier; only a
    // moved-from view returns an empty one. Size and Position work the same way.
    if (!state_) return {};
    auto lock = detail::Core::Get().Lock();
    return state_->unitId;
}

AdSize BannerView::Size() const {
    if (!state_) return {};
    auto lock = detail::Core::Get().Lock();
    return state_->size;
}

AdPosition BannerView::Position() const {
    if (!state_) return AdPosition::Bottom;
    auto lock = detail::Core::Get().Lock();
    return state_->position;
}

}  // namespace henna::sdk
