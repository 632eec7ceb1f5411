/*
 * Runs the daily reward window on top of the facility held by the same object. Start builds one
 * cell per day and wires the buttons; the facility's onInitialize callback then fills the cells
 * and opens the window if there is something to claim. From there Update ticks the facility and
 * keeps the countdown current, and UpdateUI redraws everything whenever the claim state may have
 * changed. A claim goes from ClaimReward to the facility and comes back through OnClaimPrize,
 * which announces and credits the reward.
 */
#include "game/rewards/DailyRewardsInterface.h"

#include <algorithm>
#include <string>

#include "engine/i18n/Translate.h"
#include "engine/scene/SceneManager.h"
#include "game/core/CoinMath.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/ZNT_SaveLoad.h"
#include "game/rewards/DailyRewardsFacility.h"
#include "game/rewards/RewardGrid.h"
#include "sdk/daily_rewards/DailyRewards.h"

namespace henna::game {
namespace {

void Show(const Ref<GameObject>& object, bool visible) {
    if (GameObject* o = object.get()) o->SetActive(visible);
}

void ShowButton(const Ref<Button>& button, bool visible) {
    if (Button* b = button.get()) b->gameObject().SetActive(visible);
}

void Listen(const Ref<Button>& button, std::function<void()> listener) {
    if (Button* b = button.get()) b->AddListener(std::move(listener));
}

}  // namespace

// Null when the object has no DailyRewardsFacility, so callers check the result. The holder builds
// the facility on demand, so it does not matter which of the two components wakes first.
sdk::DailyRewards* DailyRewardsInterface::facility() const {
    auto* holder = gameObject().GetComponent<DailyRewardsFacility>();
    return holder ? holder->facility() : nullptr;
}

void DailyRewardsInterface::Awake() {
    Show(canvas, false);
    // The test offset counts only where the test controls exist.
    if (sdk::DailyRewards* f = facility()) f->SetUseDebugTime(isDebug);
}

// Both callbacks capture this component, so OnDisable has to clear them; otherwise the facility
// could call into a window that is disabled or gone. They are set before Start because readiness
// is reported only once, at a later tick.
void DailyRewardsInterface::OnEnable() {
    sdk::DailyRewards* f = facility();
    if (!f) return;
    f->onClaimPrize = [this](int day) { OnClaimPrize(day); };
    f->onInitialize = [this](bool error, const std::string& message) {
        OnInitialize(error, message);
    };
}

void DailyRewardsInterface::OnDisable() {
    if (sdk::DailyRewards* f = facility()) {
        f->onClaimPrize = nullptr;
        f->onInitialize = nullptr;
    }
}

void DailyRewardsInterface::Start() {
    ApplyFirstStartRule();
    // The cells must exist before the facility reports ready, since OnInitialize writes the day
    // states into them.
    BuildCells();
    Show(panelDebug, isDebug);
    WireButtons();
}

void DailyRewardsInterface::BuildCells() {
    sdk::DailyRewards* f = facility();
    GameObject* group = dailyRewardsGroup.get();
    if (!f || !group || dailyRewardTemplate.empty()) return;
    const std::vector<Vec2> places = RewardCellPositions(
        f->dayCount(), columns, lastDayTemplate.empty() ? 1 : lastDayColumns, cellSpacing);
    for (int day = 1; day <= f->dayCount(); ++day) {
        // Only the last day can use the larger template: with seven days and a lastDayTemplate
        // set, days 1 to 6 are ordinary cells and day 7 is the big one.
        const bool big = day == f->dayCount() && !lastDayTemplate.empty();
        GameObject* copy = Instantiate(big ? lastDayTemplate : dailyRewardTemplate, group);
        if (!copy) return;
        copy->transform().SetLocalScale({1, 1, 1});
        // Days count from 1 and places from 0, so day 1 takes places[0].
        const Vec2 at = places[static_cast<std::size_t>(day - 1)];
        copy->transform().SetLocalPosition({at.x, at.y, 0});
        auto* cell = copy->GetComponent<DailyRewardUI>();
        if (!cell) continue;
        cell->day = day;
        cell->reward = f->GetReward(day);
        cell->Refresh();
        cells_.emplace_back(cell);
    }
}

void DailyRewardsInterface::WireButtons() {
    Listen(buttonClaim, [this] { ClaimReward(); });
    Listen(buttonCloseReward, [this] { CloseReward(); });
    Listen(buttonClose, [this] { CloseWindow(); });
    Listen(buttonCloseWindow, [this] { CloseWindow(); });
    // Outside test mode the debug buttons get no listeners, so they do nothing even if their panel
    // becomes visible.
    if (!isDebug) return;
    Listen(buttonAdvanceDay, [this] {
        if (sdk::DailyRewards* f = facility()) f->AdvanceDay();
        UpdateUI();
    });
    Listen(buttonAdvanceHour, [this] {
        if (sdk::DailyRewards* f = facility()) f->AdvanceHour();
        UpdateUI();
    });
    Listen(buttonReset, [this] {
        if (sdk::DailyRewards* f = facility()) f->Reset();
        readyToClaim_ = false;
        UpdateUI();
    });
    Listen(buttonReloadScene, [] { SceneManager::LoadScene(SceneManager::ActiveSceneName()); });
}

void DailyRewardsInterface::OnInitialize(bool error, const std::string& /*errorMessage*/) {
    if (error) return;
    sdk::DailyRewards* f = facility();
    if (!f) return;
    // UpdateUI goes first because ScrollToAvailable looks for the cell state it sets.
    UpdateUI();
    if (f->config().keepOpen || f->availableReward() > 0) Show(canvas, true);
    ScrollToAvailable();
    CheckTimeDifference();
    // Update does nothing until this is set, so after a failed initialization the window neither
    // ticks nor counts down.
    ready_ = true;
}

void DailyRewardsInterface::Update() {
    if (!ready_) return;
    if (sdk::DailyRewards* f = facility()) f->Tick();
    CheckTimeDifference();
}

// Derives each cell's state from two numbers: with last 2 and available 3, days 1 and 2 are
// claimed, day 3 is claimable and later days are still to come. The available day is tested first,
// so it wins over the claimed range. The buttons follow the cells, so without a cell for the
// available day the claim button stays hidden.
void DailyRewardsInterface::UpdateUI() {
    sdk::DailyRewards* f = facility();
    if (!f) return;
    f->RefreshRewardsState();
    const int available = f->availableReward();
    const int last = f->lastReward();
    bool anyAvailable = false;
    for (const Ref<DailyRewardUI>& ref : cells_) {
        DailyRewardUI* cell = ref.get();
        if (!cell) continue;
        if (cell->day == available) {
            cell->state = DailyRewardState::UNCLAIMED_AVAILABLE;
            anyAvailable = true;
        } else if (cell->day <= last) {
            cell->state = DailyRewardState::CLAIMED;
        } else {
            cell->state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
        }
        cell->Refresh();
    }
    ShowButton(buttonClaim, anyAvailable);
    ShowButton(buttonClose, !anyAvailable);
    if (anyAvailable) {
        ScrollToAvailable();
        // TRANSLATORS: the daily reward window, under the days, when a day can be claimed.
        if (Text* t = textTimeDue.get()) t->text = _("You can claim your reward!");
    }
    readyToClaim_ = anyAvailable;
    shownTimeLeft_ = std::chrono::seconds{-1};  // the due line is written afresh
}

// Writes the countdown while nothing is claimable, and switches the window over once the time has
// run out.
void DailyRewardsInterface::CheckTimeDifference() {
    if (readyToClaim_) return;
    sdk::DailyRewards* f = facility();
    if (!f) return;
    const auto left = f->GetTimeDifference();
    if (left.count() > 0) {
        // Asked every frame, but the line only changes once a second.
        if (left == shownTimeLeft_) return;
        shownTimeLeft_ = left;
        // TRANSLATORS: the daily reward window's countdown, under the days; {0} is the time
        // left as hours:minutes:seconds ("23:59:59").
        if (Text* t = textTimeDue.get())
            t->text = Format(_("Come back in {0} for your next reward"),
                             sdk::DailyRewards::GetFormattedTime(left));
        return;
    }
    readyToClaim_ = true;
    // Sets readyToClaim_ again from the cells: if none turned out claimable, it goes back to false
    // and the check repeats next frame.
    UpdateUI();
    ScrollToAvailable();
}

void DailyRewardsInterface::ScrollToAvailable() {
    ScrollRect* scroll = scrollRect.get();
    if (!scroll) return;
    for (const Ref<DailyRewardUI>& ref : cells_) {
        DailyRewardUI* cell = ref.get();
        if (!cell || cell->state != DailyRewardState::UNCLAIMED_AVAILABLE) continue;
        // Bring the cell's centre to the viewport's centre; the scroll view keeps its content
        // covering the viewport, so a row that already fits does not move.
        const Vec3 view = scroll->transform().position();
        const Vec3 at = cell->transform().position();
        // With the viewport's centre at x 400 and the cell's at 700, the scroll is -300.
        scroll->ScrollBy({view.x - at.x, view.y - at.y});
        return;
    }
}

void DailyRewardsInterface::ShowWindow() {
    Show(canvas, true);
    UpdateUI();
    // UpdateUI has just invalidated the countdown line; this writes it at once instead of leaving
    // old text until the next frame.
    CheckTimeDifference();
}

// Nothing is credited here: the facility reports the claim through onClaimPrize, and OnClaimPrize
// adds the coins and saves.
void DailyRewardsInterface::ClaimReward() {
    if (sdk::DailyRewards* f = facility()) f->ClaimPrize();
    readyToClaim_ = false;
    UpdateUI();
}

void DailyRewardsInterface::CloseReward() {
    Show(panelReward, false);
    sdk::DailyRewards* f = facility();
    // With keepOpen only the announcement closes and the days stay visible; CloseWindow hides the
    // window regardless of that setting.
    if (!f || !f->config().keepOpen) Show(canvas, false);
}

void DailyRewardsInterface::CloseWindow() {
    Show(canvas, false);
}

void DailyRewardsInterface::OnClaimPrize(int day) {
    sdk::DailyRewards* f = facility();
    if (!f) return;
    Show(panelReward, true);
    const sdk::DailyReward reward = f->GetReward(day);
    if (Image* picture = imageReward.get()) picture->sprite.name = reward.sprite;
    // Remembered so that OnLanguageChanged can write the announcement again in the new language.
    announcedDay_ = day;
    WriteRewardMessage(reward);
    // A reward without an amount is announced like the others, but changes no balance and causes
    // no save here.
    if (reward.reward >= 1) {
        SaveData& save = SaveData::Instance();
        // The unit is the reward's name in the file, not a shown text: never translated.
        if (reward.unit == "Coins") {
            save.Coins = SaturatingAddCoins(save.Coins, reward.reward);
            if (Text* total = totalCoins.get()) total->text = std::to_string(save.Coins);
        }
        ZNT_SaveLoad::SaveProgress();
    }
}

void DailyRewardsInterface::WriteRewardMessage(const sdk::DailyReward& reward) {
    Text* message = textReward.get();
    if (!message) return;
    if (reward.reward >= 1)
        // TRANSLATORS: the panel announcing a claimed daily reward: {0} is the amount, {1} the
        // reward's unit ("You got 50 Coins!").
        message->text = Format(_("You got {0} {1}!"), reward.reward, _(reward.unit));
    else
        // TRANSLATORS: the same for a reward without an amount: {0} is what it is.
        message->text = Format(_("You got {0}!"), _(reward.unit));
}

// Rewrites only the due line and the announcement; the cells handle the language change
// themselves.
void DailyRewardsInterface::OnLanguageChanged() {
    if (ready_) {
        // A remaining time above zero never equals -1, so CheckTimeDifference rewrites the line
        // even within the same second.
        shownTimeLeft_ = std::chrono::seconds{-1};
        if (readyToClaim_) {
            if (Text* t = textTimeDue.get()) t->text = _("You can claim your reward!");
        } else {
            CheckTimeDifference();
        }
    }
    sdk::DailyRewards* f = facility();
    if (f && announcedDay_ > 0) WriteRewardMessage(f->GetReward(announcedDay_));
}

}  // namespace henna::game
