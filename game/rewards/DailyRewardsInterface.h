// DailyRewardsInterface: the daily reward window. Shows the row of days, counts down to the
// next one, and pays a claimed reward into the progress record.
//
// Lives beside its facility (DailyRewardsFacility) on one object that stays active; `canvas`
// is the window it shows and hides. Order:
//   Awake     hide the window, find the facility;
//   OnEnable  listen to the facility (claims, readiness); OnDisable stops listening;
//   Start     first-start rule, build the day cells from the template, wire the buttons;
//   readiness refresh, open by itself when a day can be claimed (or `keepOpen`), then every
//             frame tick the facility's clock and update the countdown.
#pragma once

#include <chrono>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/rewards/DailyRewardUI.h"

namespace henna::sdk {
class DailyRewards;
}

namespace henna::game {

class DailyRewardsInterface final : public Component {
  public:
    Ref<GameObject> canvas;      ///< the window
    Prefab dailyRewardTemplate;  ///< one day cell (a DailyRewardUI on its root)
    Prefab lastDayTemplate;  ///< the last day's cell, drawn to stand out; the usual one if unset
    Ref<GameObject> dailyRewardsGroup;  ///< the grid the cells go into
    Ref<ScrollRect> scrollRect;
    Ref<Text> totalCoins;  ///< the coin total shown beside the window; may be unset
    bool isDebug = false;  ///< show the test controls (never in a shipped scene)
    Ref<GameObject> panelDebug;
    Ref<Button> buttonAdvanceDay, buttonAdvanceHour, buttonReset, buttonReloadScene;
    Ref<GameObject> panelReward;
    Ref<Text> textReward;
    Ref<Image> imageReward;
    Ref<Button> buttonCloseReward;
    Ref<Button> buttonClaim, buttonClose, buttonCloseWindow;
    Ref<Text> textTimeDue;
    int columns = 4;             ///< cells per row of the grid
    Vec2 cellSpacing{110, 140};  ///< distance between cell centres
    int lastDayColumns = 1;      ///< grid columns the last day's cell spans

    template <class V>
    void visit(V& v) {
        v("canvas", canvas);
        v("dailyRewardTemplate", dailyRewardTemplate);
        v("lastDayTemplate", lastDayTemplate);
        v("dailyRewardsGroup", dailyRewardsGroup);
        v("scrollRect", scrollRect);
        v("totalCoins", totalCoins);
        v("isDebug", isDebug);
        v("panelDebug", panelDebug);
        v("buttonAdvanceDay", buttonAdvanceDay);
        v("buttonAdvanceHour", buttonAdvanceHour);
        v("buttonReset", buttonReset);
        v("buttonReloadScene", buttonReloadScene);
        v("panelReward", panelReward);
        v("textReward", textReward);
        v("imageReward", imageReward);
        v("buttonCloseReward", buttonCloseReward);
        v("buttonClaim", buttonClaim);
        v("buttonClose", buttonClose);
        v("buttonCloseWindow", buttonCloseWindow);
        v("textTimeDue", textTimeDue);
        v("columns", columns);
        v("cellSpacing", cellSpacing);
        v("lastDayColumns", lastDayColumns);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    /// Writes the due line and the reward message again in the new language.
    void OnLanguageChanged() override;

    /// Pays the reward of `day` (the facility's claim notification).
    void OnClaimPrize(int day);
    /// The facility's readiness notification.
    void OnInitialize(bool error, const std::string& errorMessage);
    /// Refreshes the days and sets every cell's state and the buttons.
    void UpdateUI();
    /// Writes the countdown, or makes the window claimable once it has run out.
    void CheckTimeDifference();

    /// Opens the window with its countdown (the menu's daily reward button).
    void ShowWindow();
    void ClaimReward();
    void CloseReward();
    void CloseWindow();

    [[nodiscard]] bool readyToClaim() const { return readyToClaim_; }
    /// The facility has reported readiness (the window has decided whether to open).
    [[nodiscard]] bool ready() const { return ready_; }
    [[nodiscard]] const std::vector<Ref<DailyRewardUI>>& cells() const { return cells_; }
    [[nodiscard]] sdk::DailyRewards* facility() const;

  private:
    void BuildCells();
    void WireButtons();
    void ScrollToAvailable();
    void WriteRewardMessage(const sdk::DailyReward& reward);

    bool readyToClaim_ = false;
    int announcedDay_ = 0;  // the day whose reward the reward panel announces (0: none yet)
    bool ready_ = false;
    std::chrono::seconds shownTimeLeft_{-1};  ///< the wait the due line shows; -1: none yet
    std::vector<Ref<DailyRewardUI>> cells_;
};

}  // namespace henna::game
