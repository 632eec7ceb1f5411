/*
 * Lets the player browse the characters, buy locked ones with coins and carry the shown one into
 * the next scene. Start first merges the scene's catalogue with the saved player list, because the
 * display and the purchase read lock state and stats from the catalogue. From then on
 * playerCounter is the shared state: browsing moves it, RefreshDisplay draws the character it
 * points at, and buying and playing act on it. A purchase changes both the catalogue and the save,
 * then writes the save and redraws. Browsing also stores the index in GameManager, which is where
 * Start finds it on a return visit.
 */
#include "game/gameplay/ZNT_PlayerSelection.h"

#include <algorithm>

#include "engine/i18n/Translate.h"
#include "engine/scene/SceneManager.h"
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

// Copies the name and the three stats but leaves out isLocked, so a stats update cannot lock a
// bought character again.
void CopyStats(const PlayerProperties& from, PlayerProps& to) {
    to.playerName = from.playerName;
    to.playerRange = from.playerRange;
    to.playerHealth = from.playerHealth;
    to.playerDamage = from.playerDamage;
}

void SetFill(const Ref<Image>& bar, int32_t stat) {
    // Stats are on a scale of 100, so 75 gives a fill of 0.75. The cast comes before the division
    // because whole-number division would turn 75 into 0.
    if (Image* i = bar.get()) i->SetFillAmount(static_cast<float>(stat) / 100.0f);
}

}  // namespace

void ZNT_PlayerSelection::Start() {
    Time::SetTimeScale(1.0f);
    AudioListener::SetPause(false);
    ApplyFirstStartRule();
    // Has to come before RefreshDisplay, which would otherwise show the scene's lock states
    // instead of the saved ones.
    SyncCatalogue();

    // The guard chosen last in this run is the one shown first when the player comes back.
    const int32_t last = GameManager::Instance().selectedPlayer;
    const int count = static_cast<int>(playerProps.size());
    // Falls back to the first character when the stored index does not fit: an index of 5 with 4
    // characters gives 0.
    playerCounter = last >= 0 && last < count ? last : 0;
    RefreshDisplay();
    // An arrow shows only where there is a neighbour on that side. With 3 characters and index 0,
    // only the right one appears; with an empty catalogue, neither does.
    Show(uIElements.leftBtn, playerCounter > 0);
    Show(uIElements.rightBtn, playerCounter < count - 1);

    // A new player has no name yet; the label still reads as someone's.
    const SaveData& save = SaveData::Instance();
    // TRANSLATORS: the player's badge in Wedding Guard before they have a name of their own.
    SetText(uIElements.profileName, save.ProfileName.empty() ? _("Guest") : save.ProfileName);
    if (Image* img = uIElements.profileImg.get()) {
        const int avatar = CheckedIndex(save.SelectedAvatar, playerAvatars.size(), "Avatar");
        // A negative index leaves the picture set in the scene as it is.
        if (avatar >= 0) img->sprite = playerAvatars[static_cast<std::size_t>(avatar)];
    }
    LogEvents::Instance().EventStarted("player_selection_started", "player_selection_started",
                                       "started");
}

// Works in two passes: the first brings the saved list up to date from the catalogue, the second
// copies the saved values back into the catalogue. Entries are matched by position, so reordering
// the catalogue would give characters each other's lock state.
void ZNT_PlayerSelection::SyncCatalogue() {
    std::vector<PlayerProps>& saved = SaveData::Instance().Players;
    const std::size_t n = playerProps.size();
    const std::size_t s = saved.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PlayerProperties& entry = playerProps[i];
        if (i < s) {
            if (entry.updateNow) CopyStats(entry, saved[i]);  // the saved lock state stays
        } else {
            PlayerProps fresh;
            CopyStats(entry, fresh);
            fresh.isLocked = entry.isLocked;
            // The list grows by one at each step past its old end, so the new entry lands at index
            // i. After this loop the saved list is at least as long as the catalogue, which the
            // second pass relies on.
            saved.push_back(fresh);
        }
    }
    // Entries past the catalogue (a build with fewer characters) are kept untouched.
    for (std::size_t i = 0; i < n; ++i) {
        PlayerProperties& entry = playerProps[i];
        const PlayerProps& from = saved[i];
        entry.playerName = from.playerName;
        entry.playerRange = from.playerRange;
        entry.playerHealth = from.playerHealth;
        entry.playerDamage = from.playerDamage;
        // The save wins here, so a character bought earlier stays open even if the scene marks it
        // as locked.
        entry.isLocked = from.isLocked;
    }
    ZNT_SaveLoad::SaveProgress();
}

// Draws the state for playerCounter and hides the other characters. The arrows are not touched
// here; Start and the two arrow handlers set them.
void ZNT_PlayerSelection::RefreshDisplay() {
    SetText(uIElements.totalCoins, CoinText(SaveData::Instance().Coins));
    for (std::size_t i = 0; i < playerProps.size(); ++i) {
        PlayerProperties& p = playerProps[i];
        if (static_cast<int>(i) == playerCounter) {
            SetFill(playerStats.healthFill, p.playerHealth);
            SetFill(playerStats.damageFill, p.playerDamage);
            SetFill(playerStats.rangeFill, p.playerRange);
            // The name stays English in the save file; it is shown in the player's language.
            SetText(playerStats.playerName, _(p.playerName));
            Show(p.playerObject, true);
        } else {
            Show(p.playerObject, false);
        }
    }
    // An empty catalogue leaves playerCounter at 0 with nothing behind it, so the lookup below
    // needs this check.
    if (playerCounter < 0 || static_cast<std::size_t>(playerCounter) >= playerProps.size()) return;
    const PlayerProperties& shown = playerProps[static_cast<std::size_t>(playerCounter)];
    Image* slot = uIElements.buyingCoinSlot.get();
    if (shown.isLocked) {
        if (slot) {
            if (shown.unlockType == PlayerProperties::UnlockType::withCoins)
                slot->gameObject().SetActive(true);
            if (slot->gameObject().childCount() > 0) {
                if (auto* price = slot->gameObject().child(0)->GetComponent<Text>())
                    price->text = std::to_string(shown.unlockCoins);
            }
        }
        // Buy and next replace each other: a locked character offers only the purchase, an open
        // one only the way on.
        Show(uIElements.buyBtn, true);
        Show(uIElements.nextBtn, false);
    } else {
        if (slot) slot->gameObject().SetActive(false);
        Show(uIElements.buyBtn, false);
        Show(uIElements.nextBtn, true);
    }
}

void ZNT_PlayerSelection::RightSeletionBtn() {
    Play(soundProps.selectionBtnSFX);
    const int last = static_cast<int>(playerProps.size()) - 1;
    if (playerCounter < last) {
        // Moving right means there is now a character to the left, so that arrow comes back before
        // the end check below. With 3 characters, a press at index 1 moves to 2 and hides the
        // right arrow.
        Show(uIElements.leftBtn, true);
        ++playerCounter;
        RefreshDisplay();
    }
    if (playerCounter == last) Show(uIElements.rightBtn, false);
    // Stored at each press, even for a locked character, so it records what was looked at last and
    // not what is owned.
    GameManager::Instance().selectedPlayer = playerCounter;
}

void ZNT_PlayerSelection::LeftSelectionBtn() {
    Play(soundProps.selectionBtnSFX);
    if (playerCounter >= 1) {
        Show(uIElements.rightBtn, true);
        --playerCounter;
        RefreshDisplay();
    }
    if (playerCounter == 0) Show(uIElements.leftBtn, false);
    GameManager::Instance().selectedPlayer = playerCounter;
}

void ZNT_PlayerSelection::ScrollSelect(int selectIndex) {
    // A list entry past the catalogue would show nothing and play as nobody.
    if (selectIndex < 0 || static_cast<std::size_t>(selectIndex) >= playerProps.size()) return;
    GameManager::Instance().selectedPlayer = selectIndex;
    Play(soundProps.selectionBtnSFX);
    playerCounter = selectIndex;
    RefreshDisplay();
}

// Only opens the popup with the price; coins are taken in BuyWithCoins after the player confirms.
void ZNT_PlayerSelection::BuyBtn() {
    Play(soundProps.defaultBtnSFX);
    if (playerCounter < 0 || static_cast<std::size_t>(playerCounter) >= playerProps.size()) return;
    SetText(uIElements.requiredCoins,
            std::to_string(playerProps[static_cast<std::size_t>(playerCounter)].unlockCoins));
    Show(uIElements.buyingPopup, true);
}

void ZNT_PlayerSelection::BuyWithCoins() {
    Play(soundProps.defaultBtnSFX);
    if (playerCounter < 0 || static_cast<std::size_t>(playerCounter) >= playerProps.size()) return;
    PlayerProperties& shown = playerProps[static_cast<std::size_t>(playerCounter)];
    SaveData& save = SaveData::Instance();
    if (!shown.isLocked) {
        // Already bought (a second press of the popup): never charge twice.
        Show(uIElements.buyingPopup, false);
        return;
    }
    if (!CanAffordCoins(save.Coins, shown.unlockCoins)) {
        // The popup stays open with the message showing, and nothing has been charged at this
        // point.
        if (Text* t = uIElements.notEnoughCoins.get()) t->SetEnabled(true);
        return;
    }
    Play(soundProps.purchasingSFX);
    Show(uIElements.buyingPopup, false);
    // With 500 coins and a price of 300, 200 remain. The price is widened before it is negated, so
    // the sign change cannot overflow.
    save.Coins = SaturatingAddCoins(save.Coins, -static_cast<int64_t>(shown.unlockCoins));
    // Both copies need to change: the display reads the catalogue, while the next SyncCatalogue
    // takes the lock state from the save.
    shown.isLocked = false;
    if (static_cast<std::size_t>(playerCounter) < save.Players.size())
        save.Players[static_cast<std::size_t>(playerCounter)].isLocked = false;
    // Written after the coins and the lock state have both changed, so the file does not hold a
    // payment without its character.
    ZNT_SaveLoad::SaveProgress();
    RefreshDisplay();
    // RefreshDisplay has just written this label through CoinText; this replaces it with the plain
    // number.
    SetText(uIElements.totalCoins, std::to_string(save.Coins));
}

void ZNT_PlayerSelection::CancelPopup() {
    Play(soundProps.defaultBtnSFX);
    // BuyBtn does not clear this message, so it is switched off here to keep it from showing when
    // the popup opens again.
    if (Text* t = uIElements.notEnoughCoins.get()) t->SetEnabled(false);
    Show(uIElements.buyingPopup, false);
}

void ZNT_PlayerSelection::PlayLevel() {
    if (loading_) return;  // one load per scene; a second press would start another
    loading_ = true;
    GameManager& gm = GameManager::Instance();
    // Taken from playerCounter once more, so the next scene gets the character on display even if
    // no arrow was pressed. The texture uses the same index.
    gm.selectedPlayer = playerCounter;
    gm.selectedTexture = playerCounter;
    Show(uIElements.loadingPanel, true);
    StartCoroutine(LoadScene());
    LogEvents::Instance().EventCompleted("player_selection_to_level_selection",
                                         "player_selection_to_level_selection", "completed");
}

Routine ZNT_PlayerSelection::LoadScene() {
    Play(soundProps.nextBtnSFX);
    // Hands the load to a separate coroutine and does not wait for it, so this routine ends at
    // once while the percent display carries on.
    StartCoroutine(LoadSceneWithPercent(uIElements.loadProgressText, uIElements.loadingFillBar,
                                        SceneName(NextScene), /*fillBar=*/true));
    co_return;
}

void ZNT_PlayerSelection::BackBtn() {
    Play(soundProps.backBtnSFX);
    SceneManager::LoadScene(SceneName(PreviousScene));
    LogEvents::Instance().EventCompleted("player_selection_to_main_menu",
                                         "player_selection_to_main_menu", "completed");
}

}  // namespace henna::game
