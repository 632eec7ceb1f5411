// ZNT_OfferWall: rewarded-video offers on a level's panel, each a button (and optionally a
// panel around it): a coin boost, a revive or a level skip.
//
//   {"type": "ZNT_OfferWall", "videosProperties": [
//      {"rewardType": "coinsBoost", "rewardPanel": "/Canvas/Complete/Boost",
//       "AdVideoBtn": "/Canvas/Complete/Boost/Button"}]}
//
// Pressing an offer asks the ad service for a rewarded video (video network first, as the
// dress-up scenes do); a video watched to the end pays the offer pressed last, through the
// level's OfferWallTarget, and hides every offer. Offers show only while the ad service has a
// rewarded video ready: asked when the wall's panel opens and again after a two-second wait.
// Each offer pays at most once in the wall's life (one level): a used offer stays hidden.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Enums.h"
#include "engine/ui/Button.h"

namespace henna::game {

class KelvaneSDK;

struct Rewarded_Videos_Properties {
    enum class RewardType : int { coinsBoost = 0, revivePlayer = 1, skipLevel = 2 };

    RewardType rewardType = RewardType::coinsBoost;
    Ref<GameObject> rewardPanel;  ///< may be unset
    Ref<Button> AdVideoBtn;       ///< may be unset

    template <class V>
    void visit(V& v) {
        v("rewardType", rewardType);
        v("rewardPanel", rewardPanel);
        v("AdVideoBtn", AdVideoBtn);
    }
};

class ZNT_OfferWall final : public Component {
  public:
    std::vector<Rewarded_Videos_Properties> videosProperties;
    int SequenceID = 5;             ///< ad-sequence number; kept for the ad set-up, read by no step
    double availabilityWait = 2.0;  ///< real seconds before availability is asked again

    template <class V>
    void visit(V& v) {
        v("videosProperties", videosProperties);
        v("SequenceID", SequenceID);
        v("availabilityWait", availabilityWait);
    }

    /// Binds the offer buttons, hides every offer, then shows them if a video is ready.
    void Start() override;
    /// Listens for finished videos; a panel opened again asks for availability again.
    void OnEnable() override;
    void OnDisable() override;

    /// Pays the offer pressed last and hides all offers.
    void RewardedVideoCompleted();
    /// Shows every offer not yet used (only when a video can be shown: see RefreshOffers).
    void EnableOfferWalls();
    void DisableOfferWalls();
    /// Shows the offers when the ad service has a rewarded video ready, else hides them.
    void RefreshOffers();

    [[nodiscard]] int rewardIndex() const { return rewardIndex_; }
    /// True once offer `index` has paid.
    [[nodiscard]] bool used(int index) const;

  private:
    void ShowRewardedVideo(int index);
    void OnRewardedVideo(bool result);
    void ShowOffer(const Rewarded_Videos_Properties& offer, bool visible);
    Routine AvailabilityCheck();

    int rewardIndex_ = 0;
    bool started_ = false;
    bool waitingForVideo_ = false;
    std::vector<bool> used_;
    Ref<KelvaneSDK> subscribedTo_;
    int subscription_ = 0;
};

}  // namespace henna::game

namespace henna {

template <>
struct EnumNames<game::Rewarded_Videos_Properties::RewardType> {
    static constexpr EnumEntry entries[] = {
        {"coinsBoost", 0}, {"revivePlayer", 1}, {"skipLevel", 2}};
};

}  // namespace henna
