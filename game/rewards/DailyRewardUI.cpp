#include "game/rewards/DailyRewardUI.h"

#include <string>

#include "engine/i18n/Translate.h"

namespace henna::game {

std::string RewardText(const sdk::DailyReward& reward, bool showRewardName) {
    if (reward.reward < 1) return _(reward.unit);
    if (showRewardName) return std::to_string(reward.reward) + " " + _(reward.unit);
    return std::to_string(reward.reward);
}

void DailyRewardUI::Awake() {
    RememberUnclaimedColor();
}

void DailyRewardUI::RememberUnclaimedColor() {
    // A cell built inside the hidden window is refreshed before it wakes: the colour must be
    // taken before the first recolouring, or a claimable day keeps the claim colour for good.
    if (colorKnown_) return;
    if (Image* background = imageRewardBackground.get()) {
        unclaimedColor_ = background->color;
        colorKnown_ = true;
    }
}

void DailyRewardUI::Refresh() {
    // TRANSLATORS: the day of a cell of the daily reward window ("Day 3"); room for about
    // 8 characters.
    if (Text* t = textDay.get()) t->text = Format(_("Day {0}"), day);
    if (Text* t = textReward.get()) t->text = RewardText(reward, showRewardName);
    if (Image* picture = imageReward.get()) picture->sprite.name = reward.sprite;
    RememberUnclaimedColor();
    if (Image* background = imageRewardBackground.get())
        background->color =
            state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? unclaimedColor_ : colorClaim;
    if (GameObject* mark = claimedMark.get()) mark->SetActive(state == DailyRewardState::CLAIMED);
}

}  // namespace henna::game
