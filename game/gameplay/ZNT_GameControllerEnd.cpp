// ZNT_GameController, the end of a level: its reward, the complete and fail panels, doubling
// the reward, reviving, skipping, and leaving for a retry, the next level or the main menu.
// ZNT_GameController.cpp sets the level up and plays it.
#include "game/gameplay/ZNT_GameController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/i18n/Translate.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Time.h"
#include "game/core/CoinMath.h"
#include "game/core/GameManager.h"
#include "game/core/Helper.h"
#include "game/core/LogEvents.h"
#include "game/core/SaveData.h"
#include "game/core/ZNT_SaveLoad.h"
#include "game/frontend/AsyncSceneLoad.h"
#include "game/gameplay/LevelSceneSupport.h"

namespace henna::game {
namespace {

/// A float as its default decimal text: whole numbers without a decimal point.
std::string FloatText(float value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15f)
        return std::to_string(static_cast<long long>(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace

int32_t ZNT_GameController::RewardCalculation() {
    Gameplay_Level_Props* level = PlayingLevel();
    if (!level) return 0;
    float t = 0.0f;
    if (level->isTimeBased && level->timeInSeconds >= 1) {
        const int32_t r = totalMinutes * 60 + totalSeconds - 1;
        t = std::floor(
            ((static_cast<float>(r) / static_cast<float>(level->timeInSeconds)) * 100.0f) *
            static_cast<float>(level->timeReward) / 100.0f);
        // Once the time has run out the share is below nothing (the remaining seconds less
        // one): a level that failed on time would take a coin, a balance of 0 going to -1.
        t = std::max(t, 0.0f);
    }
    const int64_t k =
        level->isKillingIncluded ? static_cast<int64_t>(UnpaidKills()) * level->perKillReward : 0;
    const int64_t o = level->isObjecttiveIncluded
                          ? static_cast<int64_t>(UnpaidObjectives()) * level->perObjectiveReward
                          : 0;
    const float bonus = static_cast<float>(k) + (t + static_cast<float>(o));
    const auto b = std::max<int64_t>(0, static_cast<int64_t>(std::trunc(bonus)));
    SaveData& save = SaveData::Instance();
    save.Coins = PayCoins(save.Coins, b);
    totalReward = PayCoins(totalReward, b);
    const std::string earned =
        FloatText(static_cast<float>(k) +
                  (static_cast<float>(o) + (t + static_cast<float>(level->winReward))));
    SetText(gameplay_UI.levelCompleteCoins, earned);
    SetText(gameplay_UI.gameCompleteCoins, earned);
    ZNT_SaveLoad::SaveProgress();
    return static_cast<int32_t>(b);
}

void ZNT_GameController::LevelComplete() {
    Gameplay_Level_Props* level = PlayingLevel();
    if (ended_ || !level) return;  // a level ends once: a second end would pay twice
    ended_ = true;
    GameManager::Instance().showStats = true;
    Show(gameplay_UI.pauseBtn, false);
    if (playerIndex_ >= 0)
        Show(playerProps[static_cast<std::size_t>(playerIndex_)].playerControls, false);
    SaveData& save = SaveData::Instance();
    save.Coins = PayCoins(save.Coins, level->winReward);
    totalReward = PayCoins(totalReward, level->winReward);
    RewardCalculation();
    StartCoroutine(LevelCompleteRoutine());
}

Routine ZNT_GameController::LevelCompleteRoutine() {
    co_await Wait(GameWinDelay);
    if (AudioSource* music = soundProps.bgMusic.get()) music->Stop();
    Play(soundProps.winSFX);
    SaveData& save = SaveData::Instance();
    GameManager& gm = GameManager::Instance();
    const bool lastLevel =
        eventIndex_ < 0 && currentLevel == static_cast<int32_t>(gameplay_Level_Props.size()) - 1;
    if (lastLevel) {
        Show(gameplay_UI.gameCompletePanel, true);
        LogEvents::Instance().EventCompleted("gameplay_completed", "gameplay_completed", "started");
    } else {
        // A special level never opens normal levels.
        if (eventIndex_ < 0 && gm.selectedLevel + 1 == save.LevelsUnlocked)
            save.LevelsUnlocked += 1;
        Show(gameplay_UI.levelCompletePanel, true);
        const std::string completed = EventName("completed");
        LogEvents::Instance().EventCompleted(completed, completed, "started");
    }
    SetText(gameplay_UI.totalCoins, std::to_string(save.Coins));
    ZNT_SaveLoad::SaveProgress();
    Time::SetTimeScale(0.0f);
    ShowAds(1);
}

int32_t ZNT_GameController::UnpaidKills() const {
    return std::max(0, GameManager::Instance().totalKills - killsPaid_);
}

int32_t ZNT_GameController::UnpaidObjectives() const {
    return std::max(0, GameManager::Instance().objectivesAchieved - objectivesPaid_);
}

void ZNT_GameController::LevelFailed() {
    Gameplay_Level_Props* level = PlayingLevel();
    if (ended_ || !level) return;  // a level ends once: a second end would pay twice
    ended_ = true;
    failed_ = true;
    GameManager& gm = GameManager::Instance();
    gm.showStats = true;
    Show(gameplay_UI.pauseBtn, false);

    // Paid for what the player did: the kills and objectives this failure is the first to
    // see (after a revive, those made since), and the consolation once per level. The share
    // of time left made an early loss pay more than a late one, so a failure pays none.
    const int32_t kills = UnpaidKills();
    const int32_t objectives = UnpaidObjectives();
    // A reward never takes coins: a negative rate in a hand-made level pays nothing.
    const int64_t k =
        level->isKillingIncluded ? int64_t{kills} * std::max(0, level->perKillReward) : 0;
    const int64_t o = level->isObjecttiveIncluded
                          ? int64_t{objectives} * std::max(0, level->perObjectiveReward)
                          : 0;
    const int32_t consolation = revived_ ? 0 : std::max(0, level->loseReward);
    killsPaid_ = gm.totalKills;
    objectivesPaid_ = gm.objectivesAchieved;
    // A level won after a revive pays no share of its time (the revive's 15 s among it).
    level->timeReward = 0;
    SaveData& save = SaveData::Instance();
    save.Coins = PayCoins(save.Coins, k + o + consolation);
    totalReward = PayCoins(totalReward, k + o);
    // The coins must survive the game being killed on the fail panel.
    ZNT_SaveLoad::SaveProgress();

    const int64_t paid = k + o + consolation;
    SetText(gameplay_UI.levelFailedCoins, std::to_string(paid));
    std::string details;
    auto line = [&details](const std::string& text) {
        if (!details.empty()) details += "\n";
        details += text;
    };
    if (level->isKillingIncluded && k != 0)
        line(Format(_(failPanelLines.kills), kills, std::max(0, level->perKillReward), k));
    if (level->isObjecttiveIncluded && o != 0)
        line(Format(_(failPanelLines.objectives), objectives,
                    std::max(0, level->perObjectiveReward), o));
    if (consolation != 0) line(Format(_(failPanelLines.consolation), consolation));
    SetText(gameplay_UI.levelFailedDetails, details);

    if (playerIndex_ >= 0)
        Show(playerProps[static_cast<std::size_t>(playerIndex_)].playerControls, false);
    StartCoroutine(LevelFailedRoutine());
}

Routine ZNT_GameController::LevelFailedRoutine() {
    co_await Wait(GameLooseDelay);
    if (AudioSource* music = soundProps.bgMusic.get()) music->Stop();
    Play(soundProps.loseSFX);
    Show(gameplay_UI.levelFailPanel, true);
    SetText(gameplay_UI.totalCoins, std::to_string(SaveData::Instance().Coins));
    Time::SetTimeScale(0.0f);
    ShowAds(2);
    const std::string failed = EventName("failed");
    LogEvents::Instance().EventFailed(failed, failed, "completed");
}

void ZNT_GameController::DoubleYourReward() {
    // Once per completed level: a second boost would pay the reward a third time.
    if (!HasRewardToDouble()) return;
    boosted_ = true;
    SaveData& save = SaveData::Instance();
    save.Coins = PayCoins(save.Coins, totalReward);
    ZNT_SaveLoad::SaveProgress();
    SetText(gameplay_UI.totalCoins, std::to_string(save.Coins));
    // Both panels' figures: the last level shows the game-complete panel, not the other.
    const std::string doubled = std::to_string(SaturatingAddCoins(totalReward, totalReward));
    SetText(gameplay_UI.levelCompleteCoins, doubled);
    SetText(gameplay_UI.gameCompleteCoins, doubled);
}

bool ZNT_GameController::HasRewardToDouble() const {
    return ended_ && !failed_ && !skipped_ && !boosted_;
}

void ZNT_GameController::AddReviveListener(std::function<void()> listener) {
    reviveListeners_.push_back(std::move(listener));
}

void ZNT_GameController::RevivePlayer() {
    Gameplay_Level_Props* level = PlayingLevel();
    if (!failed_ || !level || leaving_) return;
    failed_ = false;
    ended_ = false;
    revived_ = true;
    GameManager::Instance().showStats = false;
    Show(gameplay_UI.levelFailPanel, false);
    Time::SetTimeScale(1.0f);
    Show(gameplay_UI.pauseBtn, true);
    if (playerIndex_ >= 0)
        Show(playerProps[static_cast<std::size_t>(playerIndex_)].playerControls, true);
    if (AudioSource* music = soundProps.bgMusic.get(); music && music->enabled()) music->Play();
    if (level->isTimeBased) {
        // SetTime writes a full minute as 60 seconds of the minute below; count it back.
        int32_t seconds = totalMinutes * 60 + totalSeconds + 15;
        totalMinutes = seconds / 60;
        totalSeconds = seconds % 60;
        SetTime();
        countdownStarted_ = true;
        StartCoroutine(CountDown());
    }
    // The level content refills the character's health and plays on.
    for (const auto& listener : reviveListeners_)
        listener();
}

void ZNT_GameController::SkipLevel() {
    if (!failed_ || leaving_) return;
    failed_ = false;
    skipped_ = true;
    Show(gameplay_UI.levelFailPanel, false);
    SaveData& save = SaveData::Instance();
    GameManager& gm = GameManager::Instance();
    totalReward = 0;
    SetText(gameplay_UI.levelCompleteCoins, "0");
    SetText(gameplay_UI.gameCompleteCoins, "0");
    const bool lastLevel =
        eventIndex_ < 0 && currentLevel == static_cast<int32_t>(gameplay_Level_Props.size()) - 1;
    if (lastLevel) {
        Show(gameplay_UI.gameCompletePanel, true);
    } else {
        if (eventIndex_ < 0 && gm.selectedLevel + 1 == save.LevelsUnlocked)
            save.LevelsUnlocked += 1;
        Show(gameplay_UI.levelCompletePanel, true);
    }
    ZNT_SaveLoad::SaveProgress();
    const std::string completed = EventName("completed");
    LogEvents::Instance().EventCompleted(completed, completed, "skipped");
}

void ZNT_GameController::ShowAds(int id) {
    const std::string label = "Game Play - Level : " + std::to_string(currentLevel + 1);
    ZNT_AdsManager::ShowInterstitial(id, label);
}

void ZNT_GameController::Leave(const std::string& sceneName, const char* event) {
    if (leaving_) return;  // one load; a second button press must not start another
    leaving_ = true;
    Show(gameplay_UI.loadingPanel, true);
    StartCoroutine(LoadScene(sceneName));
    LogEvents::Instance().EventCompleted(event, event, "completed");
}

void ZNT_GameController::RetryLevel() {
    Leave(SceneManager::ActiveSceneName(), "gameplay_to_replay_level");
}

void ZNT_GameController::NextLevel() {
    if (leaving_) return;
    if (eventIndex_ >= 0) {
        Leave(SceneName(EventNextScene), "gameplay_to_next_level");
        return;
    }
    GameManager& gm = GameManager::Instance();
    if (gm.selectedLevel < static_cast<int32_t>(gameplay_Level_Props.size()) - 1)
        gm.selectedLevel += 1;
    Leave(SceneName(NextScene), "gameplay_to_next_level");
}

void ZNT_GameController::MainMenu() {
    Leave(SceneName(PreviousScene), "gameplay_to_main_menu");
}

Routine ZNT_GameController::LoadScene(std::string levelName) {
    for (auto* panel : {&gameplay_UI.pausePanel, &gameplay_UI.levelCompletePanel,
                        &gameplay_UI.levelFailPanel, &gameplay_UI.gameCompletePanel})
        Show(*panel, false);
    SceneManager::Prepare(levelName);
    co_await WaitRealtime(1.0);
    StartCoroutine(LoadSceneWithPercent(gameplay_UI.loadProgressText, gameplay_UI.loadingBarFill,
                                        std::move(levelName), /*fillBar=*/true));
}

}  // namespace henna::game
