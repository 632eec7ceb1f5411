// DailyRewardUI: one day cell of the daily reward window: day number, reward, picture, and a
// background whose colour shows whether the day is claimed, claimable now or still to come.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Enums.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/daily_rewards/DailyRewards.h"

namespace henna::game {

enum class DailyRewardState : int {
    UNCLAIMED_AVAILABLE = 0,
    UNCLAIMED_UNAVAILABLE = 1,
    CLAIMED = 2
};

class DailyRewardUI final : public Component {
  public:
    bool showRewardName = true;  ///< "50 Coins" rather than "50"
    Ref<Text> textDay;
    Ref<Text> textReward;
    Ref<Image> imageRewardBackground;
    Ref<Image> imageReward;
    Color colorClaim{1.0f, 0.85f, 0.35f, 1.0f};
    /// Shown on a claimed day only, since claimed and claimable share the claim colour.
    Ref<GameObject> claimedMark;

    template <class V>
    void visit(V& v) {
        v("showRewardName", showRewardName);
        v("textDay", textDay);
        v("textReward", textReward);
        v("imageRewardBackground", imageRewardBackground);
        v("imageReward", imageReward);
        v("colorClaim", colorClaim);
        v("claimedMark", claimedMark);
    }

    int day = 0;  ///< 1-based
    sdk::DailyReward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    /// Remembers the background's own colour (the look of a day still to come).
    void Awake() override;
    /// Writes the texts and picture and recolours the background for `state`.
    void Refresh();
    /// Writes its day and reward again in the new language.
    void OnLanguageChanged() override { Refresh(); }

  private:
    void RememberUnclaimedColor();

    Color unclaimedColor_ = Color::White();
    bool colorKnown_ = false;
};

/// A cell's reward text: amount and unit, the amount alone, or the unit alone below 1.
[[nodiscard]] std::string RewardText(const sdk::DailyReward& reward, bool showRewardName);

}  // namespace henna::game

namespace henna {

template <>
struct EnumNames<game::DailyRewardState> {
    static constexpr EnumEntry entries[] = {
        {"UNCLAIMED_AVAILABLE", 0}, {"UNCLAIMED_UNAVAILABLE", 1}, {"CLAIMED", 2}};
};

}  // namespace henna
