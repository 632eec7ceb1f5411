// ZNT_GameController: plays one level of the gameplay scene. Sets up the chosen level and
// player, types an optional instruction, runs an optional countdown, and ends the level as
// complete or failed: pays coins by the level's reward values, opens the next normal level,
// shows the complete, game-complete or fail panel, and leaves through retry, next level or
// main menu with a background load and percent display.
//
// The level content lives in the level objects and talks to this controller only through its
// public operations (LevelComplete, LevelFailed, PauseGame ...) and the run state:
//
//   GameManager::Instance().totalKills += 1;
//   if (won) { GameManager::Instance().showStats = true; controller->LevelComplete(); }
//
// Normal levels come from `gameplay_Level_Props`; when the run state names a special level
// (`selectedEvent` >= 0), its record in `gameplay_Event_Props` is played instead.
//
// One class in two files: ZNT_GameController.cpp sets a level up and plays it,
// ZNT_GameControllerEnd.cpp ends it (rewards, panels, revive, skip, leaving).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Scenes.h"
#include "game/gameplay/OfferWallTarget.h"

namespace henna::game {

struct GamePlay_Sounds {
    Ref<AudioSource> bgMusic, defaultBtnSFX, winSFX, loseSFX, gameCompleteSFX, countDownSFX;

    template <class V>
    void visit(V& v) {
        v("bgMusic", bgMusic);
        v("defaultBtnSFX", defaultBtnSFX);
        v("winSFX", winSFX);
        v("loseSFX", loseSFX);
        v("gameCompleteSFX", gameCompleteSFX);
        v("countDownSFX", countDownSFX);
    }
};

struct Gameplay_UI {
    Ref<GameObject> pausePanel, levelCompletePanel, gameCompletePanel, levelFailPanel, loadingPanel,
        instructionPanel, pauseBtn;
    Ref<Text> gameLevel;
    Ref<Text> levelTime;  ///< its parent object is the timer display
    Ref<Text> totalCoins, totalKills, startInstruction, loadProgressText;
    Ref<Text> levelCompleteCoins, levelFailedCoins, gameCompleteCoins;
    Ref<Image> loadingBarFill;
    /// Under the fail panel's coins: what they were paid for, one line a part.
    Ref<Text> levelFailedDetails;

    template <class V>
    void visit(V& v) {
        v("pausePanel", pausePanel);
        v("levelCompletePanel", levelCompletePanel);
        v("gameCompletePanel", gameCompletePanel);
        v("levelFailPanel", levelFailPanel);
        v("loadingPanel", loadingPanel);
        v("instructionPanel", instructionPanel);
        v("pauseBtn", pauseBtn);
        v("gameLevel", gameLevel);
        v("levelTime", levelTime);
        v("totalCoins", totalCoins);
        v("totalKills", totalKills);
        v("startInstruction", startInstruction);
        v("loadProgressText", loadProgressText);
        v("levelCompleteCoins", levelCompleteCoins);
        v("levelFailedCoins", levelFailedCoins);
        v("gameCompleteCoins", gameCompleteCoins);
        v("loadingBarFill", loadingBarFill);
        v("levelFailedDetails", levelFailedDetails);
    }
};

/// The fail panel's explanation of its coins, in the level content's own words. "{0}" is a
/// count, "{1}" the coins each, "{2}" the coins for the part; shown in the player's language.
struct FailPanelLines {
    std::string kills = "Kills: {0} x {1} = {2}";
    std::string objectives = "Objectives: {0} x {1} = {2}";
    std::string consolation = "For trying: {0}";

    template <class V>
    void visit(V& v) {
        v("kills", kills);
        v("objectives", objectives);
        v("consolation", consolation);
    }
};

/// One level: its content root, where the player stands, its goals and its rewards.
struct Gameplay_Level_Props {
    Ref<GameObject> gameLevel;
    Ref<GameObject> spawnPoint;
    int32_t winReward = 0;
    int32_t loseReward = 0;
    bool isKillingIncluded = false;
    int32_t targetsToKill = 0;
    int32_t perKillReward = 0;
    bool isObjecttiveIncluded = false;
    int32_t totalObjectives = 0;
    int32_t perObjectiveReward = 0;
    bool isTimeBased = false;
    int32_t timeInSeconds = 0;
    int32_t timeReward = 0;
    bool failOnTimeUp = false;
    bool showInstruction = false;
    std::string levelInstruction;

    template <class V>
    void visit(V& v) {
        v("gameLevel", gameLevel);
        v("spawnPoint", spawnPoint);
        v("winReward", winReward);
        v("loseReward", loseReward);
        v("isKillingIncluded", isKillingIncluded);
        v("targetsToKill", targetsToKill);
        v("perKillReward", perKillReward);
        v("isObjecttiveIncluded", isObjecttiveIncluded);
        v("totalObjectives", totalObjectives);
        v("perObjectiveReward", perObjectiveReward);
        v("isTimeBased", isTimeBased);
        v("timeInSeconds", timeInSeconds);
        v("timeReward", timeReward);
        v("failOnTimeUp", failOnTimeUp);
        v("showInstruction", showInstruction);
        v("levelInstruction", levelInstruction);
    }
};

struct Gameplay_PlayerProps {
    Ref<GameObject> player;
    Ref<GameObject> playerControls;
    Ref<GameObject> playerCamera;
    std::vector<std::string> playerTextures;

    template <class V>
    void visit(V& v) {
        v("player", player);
        v("playerControls", playerControls);
        v("playerCamera", playerCamera);
        v("playerTextures", playerTextures);
    }
};

class ZNT_GameController final : public Component, public OfferWallTarget {
  public:
    GamePlay_Sounds soundProps;
    Gameplay_UI gameplay_UI;
    std::vector<Gameplay_PlayerProps> playerProps;
    std::vector<Gameplay_Level_Props> gameplay_Level_Props;
    /// The special levels, played when the run state's `selectedEvent` names one.
    std::vector<Gameplay_Level_Props> gameplay_Event_Props;
    bool isDebug = false;
    int32_t playLevel = 1;  ///< 1-based test overrides, used with isDebug
    int32_t currentPlayer = 1;
    int32_t currentTexture = 1;
    Scenes PreviousScene = Scenes::MyMainMenu;
    Scenes NextScene = Scenes::MyGamePlay;
    /// Where the next button of a finished special level leads.
    Scenes EventNextScene = Scenes::MyLevelSelection;
    float GameWinDelay = 1.0f;
    float GameLooseDelay = 1.0f;
    int32_t SequenceID = 3;
    FailPanelLines failPanelLines;

    template <class V>
    void visit(V& v) {
        v("soundProps", soundProps);
        v("gameplay_UI", gameplay_UI);
        v("playerProps", playerProps);
        v("gameplay_Level_Props", gameplay_Level_Props);
        v("gameplay_Event_Props", gameplay_Event_Props);
        v("isDebug", isDebug);
        v("playLevel", playLevel);
        v("currentPlayer", currentPlayer);
        v("currentTexture", currentTexture);
        v("PreviousScene", PreviousScene);
        v("NextScene", NextScene);
        v("EventNextScene", EventNextScene);
        v("GameWinDelay", GameWinDelay);
        v("GameLooseDelay", GameLooseDelay);
        v("SequenceID", SequenceID);
        v("failPanelLines", failPanelLines);
    }

    void Start() override;
    /// The P key pauses and resumes, as the pause and resume buttons do.
    void Update() override;

    /// The instruction panel's Start. While the instruction is still being typed out, the
    /// press shows it whole first (as a tap on the panel does), and the next one starts.
    void StartPlaying();
    /// A tap on the instruction panel: the whole instruction at once.
    void ShowWholeInstruction();
    /// True while the instruction is typed out character by character.
    [[nodiscard]] bool typingInstruction() const { return typing_; }
    void LevelComplete();
    /// Fails the level. It pays the kills and objectives made since the last payment (a
    /// failure before a revive already paid for its own) and, once per level, the level's
    /// consolation; the time left is not paid for, since losing early must not pay more.
    /// The fail panel shows that sum and, line by line, what it is made of.
    void LevelFailed();
    /// Pays the level's reward once more and saves; once per completed level.
    void DoubleYourReward() override;
    /// A failed level plays on: the fail panel goes, the controls and the character's health
    /// come back, a timed level gets 15 more seconds. What the failure paid stays paid.
    void RevivePlayer() override;
    /// A failed level counts as completed with no reward: the next level opens and the
    /// complete panel shows 0 coins.
    void SkipLevel() override;
    /// Nothing to double after a skipped level (or before the level is complete).
    [[nodiscard]] bool HasRewardToDouble() const override;
    /// Level content that must start again after a revive (refill health, resume waves).
    void AddReviveListener(std::function<void()> listener);
    void PauseGame();
    void ResumeGame();
    void RetryLevel();
    void NextLevel();
    void MainMenu();

    void SetTime();
    void SetInitialProps();
    void ShowAds(int id);
    Routine CountDown();
    Routine Instruction();
    Routine LevelCompleteRoutine();
    Routine LevelFailedRoutine();
    Routine LoadScene(std::string levelName);

    /// The record of the level being played (normal or special); nullptr when there is none.
    [[nodiscard]] Gameplay_Level_Props* PlayingLevel();
    /// True while a special level is played.
    [[nodiscard]] bool playingEvent() const { return eventIndex_ >= 0; }
    /// The player object in use; nullptr before set-up or when there is none.
    [[nodiscard]] GameObject* PlayerInUse() const;
    /// True once the level was completed or failed.
    [[nodiscard]] bool levelEnded() const { return ended_; }
    [[nodiscard]] bool timerIsPaused() const { return timerPaused; }
    [[nodiscard]] int32_t rewardSoFar() const { return totalReward; }
    [[nodiscard]] int32_t secondsLeft() const { return totalMinutes * 60 + totalSeconds; }

  private:
    int32_t RewardCalculation();  // returns the bonus paid
    /// The kills and objectives not paid for yet (a failure pays for those it saw).
    [[nodiscard]] int32_t UnpaidKills() const;
    [[nodiscard]] int32_t UnpaidObjectives() const;
    [[nodiscard]] std::string EventName(const std::string& what) const;
    void Leave(const std::string& sceneName, const char* event);

    int32_t totalMinutes = 0;
    int32_t totalSeconds = 0;
    std::string levelTime, _Minutes, _Seconds;
    std::string _Zero = "0";
    std::string _Colon = " : ";
    bool timerPaused = false;
    int32_t currentLevel = 0;
    int32_t totalReward = 0;

    int eventIndex_ = -1;  // index into gameplay_Event_Props, -1 for a normal level
    int levelIndex_ = -1;  // index of the record played in its list (after the range check)
    int playerIndex_ = -1;
    bool ended_ = false;
    bool paused_ = false;
    bool leaving_ = false;
    bool countdownStarted_ = false;
    bool failed_ = false;            // ended by LevelFailed and not revived or skipped
    bool skipped_ = false;           // completed by SkipLevel
    bool boosted_ = false;           // the coin boost was paid
    bool revived_ = false;           // played on after a failure
    int countdownRun_ = 0;           // a revive starts a new countdown; an older one stops
    bool typing_ = false;            // the instruction is being typed out
    bool wholeInstruction_ = false;  // a tap asked for the rest of it at once
    int32_t killsPaid_ = 0;          // kills a failure has paid for already
    int32_t objectivesPaid_ = 0;     // objectives a failure has paid for already
    std::vector<std::function<void()>> reviveListeners_;
};

}  // namespace henna::game
