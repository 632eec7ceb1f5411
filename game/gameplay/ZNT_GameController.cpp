// ZNT_GameController, setting a level up and playing it: the level and the guard chosen, the
// timer, the instruction and the countdown, pausing. ZNT_GameControllerEnd.cpp ends it.
#include "game/gameplay/ZNT_GameController.h"

#include <string>

#include "engine/i18n/Translate.h"
#include "engine/input/Keyboard.h"
#include "engine/services/Log.h"
#include "engine/services/Time.h"
#include "engine/world/World.h"
#include "game/core/GameManager.h"
#include "game/core/Helper.h"
#include "game/core/LogEvents.h"
#include "game/core/SaveData.h"
#include "game/gameplay/LevelSceneSupport.h"

namespace henna::game {
namespace {

// Start picks the level and player from GameManager's run state, SetInitialProps removes the
// others, and then the instruction or the countdown coroutine begins. After an instruction,
// StartPlaying launches the countdown, and countdownStarted_ keeps it from being launched twice.
// GameManager's showStats marks the level as over: CountDown stops on it, and sets it before
// calling LevelFailed when the time runs out. The time left is a pair of minutes and seconds that
// SetTime puts in order after each tick.
std::string TwoDigits(int32_t value) {
    return value <= 9 ? "0" + std::to_string(value) : std::to_string(value);
}

bool ActiveInHierarchy(const Ref<GameObject>& object) {
    const GameObject* o = object.get();
    return o && o->activeInHierarchy();
}

}  // namespace

// The list depends on eventIndex_, so both indices must be set before this is called. An index of
// -1 or past the end gives nullptr. The pointer leads into the vector and holds only while the
// list is not resized.
Gameplay_Level_Props* ZNT_GameController::PlayingLevel() {
    std::vector<Gameplay_Level_Props>& list =
        eventIndex_ >= 0 ? gameplay_Event_Props : gameplay_Level_Props;
    if (levelIndex_ < 0 || static_cast<std::size_t>(levelIndex_) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(levelIndex_)];
}

GameObject* ZNT_GameController::PlayerInUse() const {
    if (playerIndex_ < 0 || static_cast<std::size_t>(playerIndex_) >= playerProps.size())
        return nullptr;
    return playerProps[static_cast<std::size_t>(playerIndex_)].player.get();
}

// Indices count from 0 and names from 1: eventIndex_ 0 with "started" gives
// gameplay_event_1_started, and currentLevel 4 gives gameplay_5_started.
std::string ZNT_GameController::EventName(const std::string& what) const {
    if (eventIndex_ >= 0) return "gameplay_event_" + std::to_string(eventIndex_ + 1) + "_" + what;
    return "gameplay_" + std::to_string(currentLevel + 1) + "_" + what;
}

void ZNT_GameController::Start() {
    // Pausing and the end panels leave the time scale at 0, and a pause also halts the audio;
    // without this reset a level entered from there would start frozen or silent.
    Time::SetTimeScale(1.0f);
    AudioListener::SetPause(false);
    GameManager& gm = GameManager::Instance();
    // UnpaidKills and UnpaidObjectives count from these totals, so anything carried over would be
    // paid again. A showStats left true would end CountDown at once.
    gm.totalKills = 0;
    gm.objectivesAchieved = 0;
    gm.showStats = false;
    Show(gameplay_UI.pauseBtn, false);
    ApplyFirstStartRule();
    // The overrides count from 1, so playLevel 3 selects index 2. They must be read before
    // currentPlayer is overwritten below.
    if (isDebug) {
        gm.selectedLevel = playLevel - 1;
        gm.selectedPlayer = currentPlayer - 1;
        gm.selectedTexture = currentTexture - 1;
    }

    // With no special level records in the scene, a selectedEvent of 0 or more still falls back to
    // the normal level.
    if (gm.selectedEvent >= 0 && !gameplay_Event_Props.empty()) {
        eventIndex_ = CheckedIndex(gm.selectedEvent, gameplay_Event_Props.size(), "Special level");
        gm.selectedEvent = eventIndex_;
        levelIndex_ = eventIndex_;
    } else {
        eventIndex_ = -1;
        levelIndex_ = CheckedIndex(gm.selectedLevel, gameplay_Level_Props.size(), "Level");
        if (levelIndex_ >= 0) gm.selectedLevel = levelIndex_;
    }
    // From here currentPlayer holds the run state's index, counted from 0, and no longer the test
    // setting counted from 1.
    currentLevel = gm.selectedLevel;
    currentPlayer = gm.selectedPlayer;
    playerIndex_ = CheckedIndex(gm.selectedPlayer, playerProps.size(), "Player");

    SetText(gameplay_UI.gameLevel, eventIndex_ >= 0 ? "S" + std::to_string(eventIndex_ + 1)
                                                    : std::to_string(currentLevel + 1));
    SetText(gameplay_UI.totalCoins, std::to_string(SaveData::Instance().Coins));

    if (const Gameplay_Level_Props* level = PlayingLevel()) {
        // 125 seconds become 2 minutes and 5 seconds; 120 become 2 and 0, which SetTime turns into
        // 1 and 60.
        totalMinutes = level->timeInSeconds / 60;
        totalSeconds = level->timeInSeconds % 60;
        SetTime();
        // Every way into play sets the level and the player up; without it a level with an
        // instruction or a countdown would start with no player.
        SetInitialProps();
        // A timed level with an instruction does not start its clock here, so reading costs no
        // time.
        if (level->showInstruction) {
            StartCoroutine(Instruction());
        } else if (level->isTimeBased) {
            countdownStarted_ = true;
            StartCoroutine(CountDown());
        }
        if (!level->isTimeBased) {
            if (Text* t = gameplay_UI.levelTime.get()) {
                if (GameObject* display = t->gameObject().parent()) display->SetActive(false);
            }
        }
    }

    const std::string started = EventName("started");
    LogEvents::Instance().EventStarted(started, started, "started");
}

void ZNT_GameController::Update() {
    if (!Keyboard::GetKeyDown(Key::P)) return;
    if (paused_) {
        // Resuming is open whenever the game is paused, but a pause needs the instruction closed:
        // resuming sets the time scale to 1, which would start play behind the panel.
        ResumeGame();
    } else if (ActiveInHierarchy(gameplay_UI.pauseBtn) &&
               !ActiveInHierarchy(gameplay_UI.instructionPanel)) {
        PauseGame();
    }
}

void ZNT_GameController::SetTime() {
    // Borrows a minute so that the next tick can subtract a second without going below zero. The
    // sum stays the same: 2 and 0 become 1 and 60, still 120 seconds.
    if (totalSeconds == 0 && totalMinutes >= 1) {
        totalMinutes -= 1;
        totalSeconds = 60;
    }
    // A minute just moved into the seconds still shows as that minute: 60 s reads 01 : 00,
    // not 00 : 00, and the next tick reads 00 : 59.
    _Minutes = TwoDigits(totalSeconds == 60 ? totalMinutes + 1 : totalMinutes);
    _Seconds = totalSeconds == 60 ? _Zero + _Zero : TwoDigits(totalSeconds);
    levelTime = _Minutes + _Colon + _Seconds;
    SetText(gameplay_UI.levelTime, levelTime);
}

Routine ZNT_GameController::CountDown() {
    GameManager& gm = GameManager::Instance();
    const int run = ++countdownRun_;
    while ((totalMinutes > 0 || totalSeconds > 0) && !gm.showStats) {
        // Real time runs on at time scale 0, so it is timerPaused that holds the clock during a
        // pause.
        co_await WaitRealtime(1.0);
        if (run != countdownRun_) co_return;  // a revive started a new countdown
        if (gm.showStats) break;              // the level ended during the wait
        if (!timerPaused) {
            Play(soundProps.countDownSFX);
            totalSeconds -= 1;
            SetTime();
        }
    }
    const Gameplay_Level_Props* level = PlayingLevel();
    // The loop also ends through showStats, so the time is tested again. Without failOnTimeUp the
    // clock stops at zero and play goes on.
    if (totalMinutes <= 0 && totalSeconds <= 0 && level && level->failOnTimeUp && !ended_) {
        gm.showStats = true;
        LevelFailed();
    }
}

Routine ZNT_GameController::Instruction() {
    // Holds play behind the panel; the typing waits in real time and is not held up.
    Time::SetTimeScale(0.0f);
    Show(gameplay_UI.instructionPanel, true);
    SetText(gameplay_UI.startInstruction, "");
    const Gameplay_Level_Props* level = PlayingLevel();
    const std::string full = level ? _(level->levelInstruction) : std::string();
    std::size_t shown = 0;
    typing_ = true;
    wholeInstruction_ = false;
    while (shown < full.size() && !wholeInstruction_) {
        // One character at a time, whole UTF-8 sequences.
        ++shown;
        // Bytes of the form 10xxxxxx continue a character, so a two-byte one moves shown on by 2
        // and substr never cuts it.
        while (shown < full.size() && (static_cast<unsigned char>(full[shown]) & 0xC0) == 0x80)
            ++shown;
        SetText(gameplay_UI.startInstruction, full.substr(0, shown));
        co_await WaitRealtime(0.01);
    }
    SetText(gameplay_UI.startInstruction, full);
    typing_ = false;
}

void ZNT_GameController::ShowWholeInstruction() {
    if (!typing_) return;
    wholeInstruction_ = true;
    // Cleared here and not left to the coroutine, so that the next Start press begins play even if
    // Instruction has not woken yet.
    typing_ = false;
    const Gameplay_Level_Props* level = PlayingLevel();
    SetText(gameplay_UI.startInstruction, level ? level->levelInstruction : std::string());
}

void ZNT_GameController::StartPlaying() {
    // A player who presses Start before the instruction is out reads it whole first.
    if (typing_) {
        ShowWholeInstruction();
        return;
    }
    // Said once per level, when the instruction's Start is pressed: a log (or a driven
    // window) can tell play from the instruction.
    if (ActiveInHierarchy(gameplay_UI.instructionPanel))
        Log::Info("Level " +
                  (eventIndex_ >= 0 ? "S" + std::to_string(eventIndex_ + 1)
                                    : std::to_string(currentLevel + 1)) +
                  " begins");
    Time::SetTimeScale(1.0f);
    Show(gameplay_UI.instructionPanel, false);
    const Gameplay_Level_Props* level = PlayingLevel();
    // countdownStarted_ is already true when Start or a revive launched the clock.
    if (level && level->isTimeBased && !countdownStarted_) {
        countdownStarted_ = true;
        StartCoroutine(CountDown());
    }
}

// The other levels and players are destroyed, not hidden, so this cannot be undone within the
// scene.
void ZNT_GameController::SetInitialProps() {
    Show(gameplay_UI.pauseBtn, true);
    const Gameplay_Level_Props* playing = PlayingLevel();
    GameObject* current = playing ? playing->gameLevel.get() : nullptr;
    for (auto* list : {&gameplay_Level_Props, &gameplay_Event_Props}) {
        for (Gameplay_Level_Props& level : *list) {
            GameObject* root = level.gameLevel.get();
            if (!root) continue;
            // Roots are compared, not records, so a root shared with the level being played is
            // kept.
            if (root == current)
                root->SetActive(true);
            else
                world().Destroy(root);
        }
    }
    GameManager& gm = GameManager::Instance();
    for (std::size_t i = 0; i < playerProps.size(); ++i) {
        Gameplay_PlayerProps& p = playerProps[i];
        GameObject* player = p.player.get();
        if (static_cast<int>(i) != playerIndex_) {
            if (player) world().Destroy(player);
            continue;
        }
        Show(p.playerCamera, true);
        Show(p.playerControls, true);
        if (!player) continue;
        // Without a spawn point the player stays where the scene put it. The move comes before
        // SetActive, so an inactive player first appears in its place.
        if (const GameObject* spot = playing ? playing->spawnPoint.get() : nullptr) {
            player->transform().SetPosition(spot->transform().position());
            player->transform().SetLocalEulerAngles(spot->transform().localEulerAngles());
        }
        player->SetActive(true);
        // The checked index goes straight into the subscript, so an empty list must be passed
        // over.
        if (!p.playerTextures.empty()) {
            const int texture =
                CheckedIndex(gm.selectedTexture, p.playerTextures.size(), "Texture");
            Helper::SetTextures(player, p.playerTextures[static_cast<std::size_t>(texture)]);
        }
    }
}

void ZNT_GameController::PauseGame() {
    if (paused_ || ended_) return;  // the pause button and the P key must not toggle twice
    paused_ = true;
    // This is a toggle, so pause and resume must come in pairs; the paused_ checks in both methods
    // see to that.
    timerPaused = !timerPaused;
    ShowAds(0);
    Time::SetTimeScale(0.0f);
    AudioListener::SetPause(true);
    Show(gameplay_UI.pausePanel, true);
}

void ZNT_GameController::ResumeGame() {
    // A stray resume would set time running under an instruction or end panel and flip timerPaused
    // to true, stopping the clock.
    if (!paused_) return;
    paused_ = false;
    Time::SetTimeScale(1.0f);
    AudioListener::SetPause(false);
    Show(gameplay_UI.pausePanel, false);
    timerPaused = !timerPaused;
}

}  // namespace henna::game
