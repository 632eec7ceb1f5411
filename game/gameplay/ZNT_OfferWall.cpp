/*
 * Shows rewarded-video offers and pays the one chosen once its video has finished. A button press
 * stores the offer's index and asks KelvaneSDK for a video; the result comes back through an event
 * subscription that lives from OnEnable to OnDisable. A good result marks the offer as used and
 * calls the matching method on the scene's OfferWallTarget. Visibility is decided again at each
 * refresh from video availability, the used marks and whether a coin boost would pay anything.
 */
#include "game/gameplay/ZNT_OfferWall.h"

#include "engine/services/Log.h"
#include "engine/world/World.h"
#include "game/ads/KelvaneSDK.h"
#include "game/gameplay/OfferWallTarget.h"

namespace henna::game {
namespace {

using RewardType = Rewarded_Videos_Properties::RewardType;

// The level's controller in the open scene, if there is one.
OfferWallTarget* FindTarget(World& world) {
    // Returns the first match in the world's component order and skips objects already waiting to
    // be destroyed, such as a controller on its way out.
    for (Component* c : world.components()) {
        if (auto* target = dynamic_cast<OfferWallTarget*>(c);
            target && !c->gameObject().destroyPending())
            return target;
    }
    return nullptr;
}

}  // namespace

// An index outside the list counts as not used, so this can be asked before Start has sized the
// list.
bool ZNT_OfferWall::used(int index) const {
    return index >= 0 && index < static_cast<int>(used_.size()) &&
           used_[static_cast<std::size_t>(index)];
}

void ZNT_OfferWall::Start() {
    used_.assign(videosProperties.size(), false);
    for (std::size_t i = 0; i < videosProperties.size(); ++i) {
        Button* button = videosProperties[i].AdVideoBtn.get();
        if (!button) continue;
        Ref<ZNT_OfferWall> self(this);
        const int index = static_cast<int>(i);
        button->AddListener([self, index] {
            if (ZNT_OfferWall* wall = self.get()) wall->ShowRewardedVideo(index);
        });
    }
    DisableOfferWalls();
    // Until this is set OnEnable leaves the offers alone, because the used marks are not yet sized
    // and the buttons not yet bound.
    started_ = true;
    RefreshOffers();
    StartCoroutine(AvailabilityCheck());
}

void ZNT_OfferWall::OnEnable() {
    if (KelvaneSDK* ads = KelvaneSDK::instance.get()) {
        Ref<ZNT_OfferWall> self(this);
        subscribedTo_ = Ref<KelvaneSDK>(ads);
        subscription_ = ads->rewarderVideoEvent.Attach([self](bool result) {
            if (ZNT_OfferWall* wall = self.get()) wall->OnRewardedVideo(result);
        });
    }
    // A panel opened again: the routines ended when it closed.
    if (started_) {
        RefreshOffers();
        StartCoroutine(AvailabilityCheck());
    }
}

void ZNT_OfferWall::OnDisable() {
    // Detaches from the service remembered at subscription time, which need not be the current
    // instance.
    if (KelvaneSDK* ads = subscribedTo_.get()) ads->rewarderVideoEvent.Detach(subscription_);
    subscribedTo_.reset();
    subscription_ = 0;
    // A video asked for from a panel that has closed pays nothing later.
    waitingForVideo_ = false;
}

Routine ZNT_OfferWall::AvailabilityCheck() {
    // The networks may still be loading a video when the panel opens.
    co_await WaitRealtime(availabilityWait);
    RefreshOffers();
}

void ZNT_OfferWall::RefreshOffers() {
    const KelvaneSDK* ads = KelvaneSDK::instance.get();
    if (ads && ads->IsRewardedVideoAvailable())
        EnableOfferWalls();
    else
        DisableOfferWalls();
}

// The panel takes precedence: the button's own object is switched only when no panel is set.
void ZNT_OfferWall::ShowOffer(const Rewarded_Videos_Properties& offer, bool visible) {
    if (GameObject* panel = offer.rewardPanel.get())
        panel->SetActive(visible);
    else if (Button* button = offer.AdVideoBtn.get())
        button->gameObject().SetActive(visible);
}

void ZNT_OfferWall::EnableOfferWalls() {
    const OfferWallTarget* target = FindTarget(world());
    // Without a controller the boost is still offered; with one, it is hidden while there is no
    // reward to double.
    const bool boostPays = !target || target->HasRewardToDouble();
    for (std::size_t i = 0; i < videosProperties.size(); ++i) {
        const Rewarded_Videos_Properties& offer = videosProperties[i];
        const bool worthless = offer.rewardType == RewardType::coinsBoost && !boostPays;
        ShowOffer(offer, !used(static_cast<int>(i)) && !worthless);
    }
}

void ZNT_OfferWall::DisableOfferWalls() {
    for (const Rewarded_Videos_Properties& offer : videosProperties)
        ShowOffer(offer, false);
}

void ZNT_OfferWall::ShowRewardedVideo(int index) {
    rewardIndex_ = index;
    KelvaneSDK* ads = KelvaneSDK::instance.get();
    if (!ads || used(index)) return;
    // Raised before the request, so a result delivered during the call itself is still accepted.
    waitingForVideo_ = true;
    ads->ShowRewarderVideoAdVideoNetworkFirst();
}

void ZNT_OfferWall::OnRewardedVideo(bool result) {
    // Only a video this wall asked for pays, and only once.
    if (!result || !waitingForVideo_) return;
    // Lowered before paying, so a repeated result for the same video stops at the check above.
    waitingForVideo_ = false;
    RewardedVideoCompleted();
}

void ZNT_OfferWall::RewardedVideoCompleted() {
    if (rewardIndex_ < 0 || rewardIndex_ >= static_cast<int>(videosProperties.size()) ||
        used(rewardIndex_)) {
        DisableOfferWalls();
        return;
    }
    if (used_.size() < videosProperties.size()) used_.resize(videosProperties.size(), false);
    // Marked before the reward is given, so the offer counts as used even when no target is found.
    used_[static_cast<std::size_t>(rewardIndex_)] = true;
    OfferWallTarget* target = FindTarget(world());
    switch (videosProperties[static_cast<std::size_t>(rewardIndex_)].rewardType) {
        case RewardType::coinsBoost:
            if (target) target->DoubleYourReward();
            break;
        case RewardType::revivePlayer:
            Log::Info("Revive Player");
            if (target) target->RevivePlayer();
            break;
        case RewardType::skipLevel:
            Log::Info("Skip Level");
            if (target) target->SkipLevel();
            break;
    }
    DisableOfferWalls();
}

}  // namespace henna::game
