// OfferWallTarget: what the offer wall asks of the level it sits in. The level's controller
// implements it; the wall finds it among the open scene's components.
#pragma once

namespace henna::game {

class OfferWallTarget {
  public:
    virtual ~OfferWallTarget() = default;
    /// Pays the level's reward once more and saves (the coin boost of a completed level).
    virtual void DoubleYourReward() = 0;
    /// Brings a failed level back to play where it stopped, paying nothing.
    virtual void RevivePlayer() = 0;
    /// Counts a failed level as completed without any reward.
    virtual void SkipLevel() = 0;
    /// False when a coin boost would pay nothing (a skipped level): the boost is not offered.
    [[nodiscard]] virtual bool HasRewardToDouble() const { return true; }
};

}  // namespace henna::game
