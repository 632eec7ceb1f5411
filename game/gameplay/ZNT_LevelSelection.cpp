/*
 * Runs the level selection screen, where progress in the save decides which buttons can be
 * pressed. Start binds the buttons first and then lets CheckLevelStatus paint them from the save's
 * two unlock counters. Pressing a normal level only records its index, and PlayLevel later passes
 * that index on, while pressing a special level goes straight to PlayEvent. Both end in
 * StartLoading, which raises a flag that blocks a second load and starts the LoadScene coroutine.
 * A purchase runs from UnlockBtn, which remembers the pressed badge, to PurchaseWithCoins, which
 * changes the save, writes it out and repaints the buttons.
 */
#include "game/gameplay/ZNT_LevelSelection.h"

#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Time.h"
#include "game/core/CoinMath.h"
#include "game/core/GameManager.h"
#include "game/core/LogEvents.h"
#include "game/core/SaveData.h"
#include "game/core/ZNT_SaveLoad.h"
#include "game/frontend/AsyncSceneLoad.h"
#include "game/gameplay/LevelSceneSupport.h"

namespace henna::game {
namespace {

// Accepts null and returns null for a childless object, so calls can be nested to walk down
// several levels without a check at each step.
GameObject* FirstChild(GameObject* o) {
    return (o && o->childCount() > 0) ? o->child(0) : nullptr;
}

Text* TextOf(GameObject* o) {
    return o ? o->GetComponent<Text>() : nullptr;
}

void SetSprite(Button& button, const Sprite& sprite) {
    if (Image* img = button.image()) img->sprite = sprite;
}

// Switches the text component rather than its object, so the object itself stays active.
void SetNotEnough(const Ref<Text>& text, bool shown) {
    if (Text* t = text.get()) t->SetEnabled(shown);
}

}  // namespace

void ZNT_LevelSelection::Start() {
    // Time scale and audio pause are global, so a pause left behind by an earlier scene would
    // otherwise carry over into this one.
    Time::SetTimeScale(1.0f);
    AudioListener::SetPause(false);
    ApplyFirstStartRule();
    const SaveData& save = SaveData::Instance();
    SetText(levelSelectionUI.totalCoins, CoinText(save.Coins));
    SetupLevels();
    CheckLevelStatus();
    LogEvents::Instance().EventStarted("level_selection_started", "level_selection_started",
                                       "started");
}

// Each handler holds a Ref to this screen and looks it up when pressed, so a press that arrives
// after the screen is gone does nothing.
void ZNT_LevelSelection::SetupLevels() {
    for (std::size_t i = 0; i < normalLevelProps.size(); ++i) {
        Button* b = normalLevelProps[i].gamelLevel.get();
        if (!b) continue;
        // The index is copied into the handler, so each button keeps its own number after the loop
        // has moved on.
        const int index = static_cast<int>(i);
        Ref<ZNT_LevelSelection> self(this);
        b->AddListener([self, index] {
            if (ZNT_LevelSelection* s = self.get()) {
                // Choosing a level does not start it: the index waits here until PlayLevel reads
                // it. It starts at 0, so playing without a choice means the first level.
                s->selectedLevel = index;
                s->SetColors(index);
                Play(s->soundProps.defaultBtnSFX);
            }
        });
    }
    for (std::size_t i = 0; i < specialLevelProps.size(); ++i) {
        Button* b = specialLevelProps[i].gamelLevel.get();
        if (!b) continue;
        const int index = static_cast<int>(i);
        Ref<ZNT_LevelSelection> self(this);
        b->AddListener([self, index] {
            if (ZNT_LevelSelection* s = self.get()) s->PlayEvent(index);
        });
    }
}

// Repaints the whole row, so the button chosen before turns white again without being remembered.
void ZNT_LevelSelection::SetColors(int selectedIndex) {
    for (std::size_t i = 0; i < normalLevelProps.size(); ++i) {
        Button* b = normalLevelProps[i].gamelLevel.get();
        Image* img = b ? b->image() : nullptr;
        if (!img) continue;
        img->color = static_cast<int>(i) == selectedIndex ? Color{0, 1, 0, 1} : Color::White();
    }
}

void ZNT_LevelSelection::CheckLevelStatus() {
    SaveData& save = SaveData::Instance();
    for (std::size_t i = 0; i < normalLevelProps.size(); ++i) {
        Button* b = normalLevelProps[i].gamelLevel.get();
        if (!b) continue;
        Text* number = TextOf(FirstChild(&b->gameObject()));
        if (number) number->text = std::to_string(i + 1);
        // The counter is a number of open levels and i counts from 0: with LevelsUnlocked at 3,
        // indices 0 to 2 are open and show 1 to 3. The signed comparison makes a negative counter
        // open nothing.
        const bool open = static_cast<int64_t>(i) < save.LevelsUnlocked;
        SetSprite(*b, open ? levelSelectionUI.defaultImage : levelSelectionUI.lockedImage);
        b->interactable = open;
        if (number) number->SetEnabled(open);
    }

    // Grants the free first special level once: after the counter becomes 1 this condition no
    // longer holds. It has to run before the loop below, which reads the new counter and opens
    // index 0 in the same pass.
    if (!specialLevelProps.empty() && save.EventsUnlocked == 0 && !specialLevelProps[0].isLocked) {
        save.EventsUnlocked = 1;
        // Only the first level's badge goes: the others' prices show from this visit on.
        if (Button* b = specialLevelProps[0].gamelLevel.get()) {
            if (GameObject* badges = FirstChild(&b->gameObject())) badges->SetActive(false);
        }
        ZNT_SaveLoad::SaveProgress();
    }

    for (std::size_t i = 0; i < specialLevelProps.size(); ++i) {
        SpecialLevelProperties& level = specialLevelProps[i];
        Button* b = level.gamelLevel.get();
        if (!b) continue;
        GameObject* badges = FirstChild(&b->gameObject());
        // The saved counter outranks the isLocked value set in the scene, and the flag is brought
        // into line with it here. This is also how a level just bought loses its badge.
        if (static_cast<int64_t>(i) < save.EventsUnlocked) {
            SetSprite(*b, levelSelectionUI.defaultImage);
            b->interactable = true;
            level.isLocked = false;
            if (badges) badges->SetActive(false);
            continue;
        }
        SetSprite(*b, levelSelectionUI.lockedImage);
        if (level.isLocked) {
            // A level without an unlock type has no price to show, so its whole badge group is
            // hidden.
            if (level.unlockType == SpecialLevelProperties::UnlockType::none) {
                if (badges) badges->SetActive(false);
            } else if (Text* price = TextOf(FirstChild(FirstChild(badges)))) {
                price->text = std::to_string(level.unlockCoins);
            }
        }
        b->interactable = false;
    }
}

void ZNT_LevelSelection::SpecialEvents() {
    Play(soundProps.defaultBtnSFX);
    // The coin display is the parent of the text, so it is switched on through the text, and the
    // amount is read again from the save.
    if (Text* coins = levelSelectionUI.totalCoins.get()) {
        if (GameObject* display = coins->gameObject().parent()) display->SetActive(true);
        coins->text = std::to_string(SaveData::Instance().Coins);
    }
    // The two panels and the two switch buttons change together: each panel is shown with the
    // button that leads to the other one.
    Show(levelSelectionUI.normalLevelPanel, false);
    Show(levelSelectionUI.eventsBtn, false);
    Show(levelSelectionUI.specialLevelPanel, true);
    Show(levelSelectionUI.levelsBtn, true);
}

void ZNT_LevelSelection::NormalLevels() {
    Play(soundProps.defaultBtnSFX);
    Show(levelSelectionUI.normalLevelPanel, true);
    Show(levelSelectionUI.eventsBtn, true);
    Show(levelSelectionUI.specialLevelPanel, false);
    Show(levelSelectionUI.levelsBtn, false);
}

void ZNT_LevelSelection::PlayLevel() {
    // Ignores further presses once a load has begun, so the choice already handed to GameManager
    // cannot change under it.
    if (loading_) return;
    Play(soundProps.nextBtnSFX);
    GameManager& gm = GameManager::Instance();
    gm.selectedLevel = selectedLevel;
    // Minus one marks that no special level is chosen. Without it, an index stored by an earlier
    // PlayEvent would still be there.
    gm.selectedEvent = -1;
    StartLoading();
    LogEvents::Instance().EventCompleted("level_selection_completed", "level_selection_completed",
                                         "completed");
}

void ZNT_LevelSelection::PlayEvent(int eventIndex) {
    if (loading_ || eventIndex < 0) return;
    // The unlock counter and the list length are checked separately, because a saved counter may
    // be larger than the number of special levels in this scene.
    if (static_cast<int64_t>(eventIndex) >= SaveData::Instance().EventsUnlocked) return;
    if (static_cast<std::size_t>(eventIndex) >= specialLevelProps.size()) return;
    Play(soundProps.nextBtnSFX);
    GameManager::Instance().selectedEvent = eventIndex;
    StartLoading();
    LogEvents::Instance().EventCompleted("level_selection_completed", "level_selection_completed",
                                         "completed");
}

void ZNT_LevelSelection::StartLoading() {
    // Set before the coroutine starts and not lowered again in this class, so one screen starts at
    // most one load through here.
    loading_ = true;
    Show(levelSelectionUI.loadingPanel, true);
    StartCoroutine(LoadScene());
}

Routine ZNT_LevelSelection::LoadScene() {
    // The scene is prepared before the optional wait of 3.0, and the load with its percent display
    // starts only after that wait.
    SceneManager::Prepare(SceneName(NextScene));
    if (LoadingSequence) co_await Wait(3.0);
    StartCoroutine(LoadSceneWithPercent(levelSelectionUI.loadProgressText, levelSelectionUI.barFill,
                                        SceneName(NextScene),
                                        /*fillBar=*/false));
}

void ZNT_LevelSelection::BackBtn() {
    Play(soundProps.backBtnSFX);
    SceneManager::LoadScene(SceneName(PreviousScene));
    LogEvents::Instance().EventCompleted("level_selection_to_player_selection",
                                         "level_selection_to_player_selection", "completed");
}

void ZNT_LevelSelection::UnlockBtn(int levelIndex) {
    Play(soundProps.defaultBtnSFX);
    SetNotEnough(levelSelectionUI.notEnoughCoins, false);
    // Stored before the range check below, so PurchaseWithCoins has to check it again: an index
    // outside the list still opens the panel, but buys nothing.
    lockedLevelIndex = levelIndex;
    Show(levelSelectionUI.unlockPanel, true);
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= specialLevelProps.size()) return;
    // The price text is reached by position: first child of the panel, then its second child, then
    // that one's first child. Reordering these objects in the scene would lose the price.
    GameObject* options = FirstChild(levelSelectionUI.unlockPanel.get());
    GameObject* coinOption = (options && options->childCount() > 1) ? options->child(1) : nullptr;
    if (Text* price = TextOf(FirstChild(coinOption)))
        price->text = std::to_string(PriceOfTheLevelThatOpens(levelIndex));
}

int32_t ZNT_LevelSelection::PriceOfTheLevelThatOpens(int pressedIndex) const {
    // Special levels open in order, so a purchase opens the first locked one whichever badge
    // was pressed: it costs that level's price (a later badge's would charge 900 for the 400
    // level). A first locked level that is not for sale leaves the pressed badge's price.
    const int64_t opens = SaveData::Instance().EventsUnlocked;
    // pressedIndex must already be in range, since it is used here unchecked; both callers test it
    // first.
    const SpecialLevelProperties& pressed =
        specialLevelProps[static_cast<std::size_t>(pressedIndex)];
    // With no locked level left in the list, or a negative counter, there is no next level to look
    // up, so the pressed badge's own price is used.
    if (opens < 0 || opens >= static_cast<int64_t>(specialLevelProps.size()))
        return pressed.unlockCoins;
    const SpecialLevelProperties& next = specialLevelProps[static_cast<std::size_t>(opens)];
    return next.unlockType == SpecialLevelProperties::UnlockType::withCoins ? next.unlockCoins
                                                                            : pressed.unlockCoins;
}

void ZNT_LevelSelection::PurchaseWithCoins() {
    SetNotEnough(levelSelectionUI.notEnoughCoins, false);
    Play(soundProps.buyingBtnSFX);
    if (lockedLevelIndex < 0 ||
        static_cast<std::size_t>(lockedLevelIndex) >= specialLevelProps.size())
        return;
    SaveData& save = SaveData::Instance();
    // Every special level already open: nothing is left to sell.
    if (save.EventsUnlocked >= static_cast<int64_t>(specialLevelProps.size())) {
        Show(levelSelectionUI.unlockPanel, false);
        return;
    }
    // Worked out before the counter goes up, because afterwards the same call would give the price
    // of the following level.
    const int32_t price = PriceOfTheLevelThatOpens(lockedLevelIndex);
    if (!CanAffordCoins(save.Coins, price)) {
        SetNotEnough(levelSelectionUI.notEnoughCoins, true);
        Log::Info("Not Enough Coins");
        return;
    }
    Show(levelSelectionUI.unlockPanel, false);
    save.EventsUnlocked += 1;
    // The price is widened to 64 bits before it is negated, so the minus sign cannot overflow.
    // With 1000 coins and a price of 400, 600 remain.
    save.Coins = SaturatingAddCoins(save.Coins, -static_cast<int64_t>(price));
    // Spent coins must survive the game being killed right after the purchase.
    ZNT_SaveLoad::SaveProgress();
    SetText(levelSelectionUI.totalCoins, std::to_string(save.Coins));
    // Runs after the counter has changed, so the level just bought becomes playable without
    // reloading the scene.
    CheckLevelStatus();
}

void ZNT_LevelSelection::CancleBtn() {
    Play(soundProps.defaultBtnSFX);
    Show(levelSelectionUI.unlockPanel, false);
}

}  // namespace henna::game
