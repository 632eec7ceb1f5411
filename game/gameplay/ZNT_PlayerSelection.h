// ZNT_PlayerSelection: browse the playable characters, see their stats, buy a locked one with
// coins and go on with an unlocked one. Keeps the progress record's `Players` list in step with
// the scene's catalogue (the saved lock states win) and loads the next scene in the background
// with a percent display.
//
// Scene start runs: first-start rule -> catalogue sync (saves) -> display of the first
// character -> profile -> start event. Its sounds follow the player's settings as every source
// does, from the moment it wakes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Scenes.h"
#include "game/gameplay/UnlockType.h"

namespace henna::game {

/// One character of the catalogue; array order is browse order.
struct PlayerProperties {
    using UnlockType = LevelUnlockType;

    std::string playerName;
    int32_t playerHealth = 0;  ///< 0..100: a full bar
    int32_t playerDamage = 0;
    int32_t playerRange = 0;
    Ref<GameObject> playerObject;  ///< shown while this character is browsed
    bool isLocked = false;
    UnlockType unlockType = UnlockType::none;
    int32_t unlockCoins = 0;
    bool isCoinBased = false;  ///< edit-time mirror of unlockType
    bool updateNow = false;    ///< copy the stats into the saved record at the next start

    template <class V>
    void visit(V& v) {
        v("playerName", playerName);
        v("playerHealth", playerHealth);
        v("playerDamage", playerDamage);
        v("playerRange", playerRange);
        v("playerObject", playerObject);
        v("isLocked", isLocked);
        v("unlockType", unlockType);
        v("unlockCoins", unlockCoins);
        v("isCoinBased", isCoinBased);
        v("updateNow", updateNow);
    }
};

struct PlayerSelection_Sounds {
    Ref<AudioSource> bgMusic, defaultBtnSFX, nextBtnSFX, backBtnSFX, selectionBtnSFX, purchasingSFX;
    bool sameBGMInNextScene = false;

    template <class V>
    void visit(V& v) {
        v("bgMusic", bgMusic);
        v("defaultBtnSFX", defaultBtnSFX);
        v("nextBtnSFX", nextBtnSFX);
        v("backBtnSFX", backBtnSFX);
        v("selectionBtnSFX", selectionBtnSFX);
        v("purchasingSFX", purchasingSFX);
        v("sameBGMInNextScene", sameBGMInNextScene);
    }
};

struct PlayerSelectionUI {
    Ref<GameObject> buyBtn, nextBtn;
    Ref<Image> profileImg;
    Ref<Text> profileName;
    Ref<Image> buyingCoinSlot;  ///< price badge; its first child carries the price text
    Ref<Image> loadingFillBar;
    Ref<Text> loadProgressText;
    Ref<Text> requiredCoins, totalCoins, notEnoughCoins;
    Ref<GameObject> buyingPopup, rightBtn, leftBtn, loadingPanel;

    template <class V>
    void visit(V& v) {
        v("buyBtn", buyBtn);
        v("nextBtn", nextBtn);
        v("profileImg", profileImg);
        v("profileName", profileName);
        v("buyingCoinSlot", buyingCoinSlot);
        v("loadingFillBar", loadingFillBar);
        v("loadProgressText", loadProgressText);
        v("requiredCoins", requiredCoins);
        v("totalCoins", totalCoins);
        v("notEnoughCoins", notEnoughCoins);
        v("buyingPopup", buyingPopup);
        v("rightBtn", rightBtn);
        v("leftBtn", leftBtn);
        v("loadingPanel", loadingPanel);
    }
};

struct PlayerStats {
    Ref<Text> playerName;
    Ref<Image> healthFill, damageFill, rangeFill;

    template <class V>
    void visit(V& v) {
        v("playerName", playerName);
        v("healthFill", healthFill);
        v("damageFill", damageFill);
        v("rangeFill", rangeFill);
    }
};

class ZNT_PlayerSelection final : public Component {
  public:
    PlayerSelection_Sounds soundProps;
    PlayerSelectionUI uIElements;
    PlayerStats playerStats;
    std::vector<Sprite> playerAvatars;
    std::vector<PlayerProperties> playerProps;
    Scenes PreviousScene = Scenes::MyMainMenu;
    Scenes NextScene = Scenes::MyLevelSelection;
    int32_t SequenceID = 1;
    bool LoadingSequence = false;
    int32_t LoadingSequenceID = 4;

    template <class V>
    void visit(V& v) {
        v("soundProps", soundProps);
        v("uIElements", uIElements);
        v("playerStats", playerStats);
        v("playerAvatars", playerAvatars);
        v("playerProps", playerProps);
        v("PreviousScene", PreviousScene);
        v("NextScene", NextScene);
        v("SequenceID", SequenceID);
        v("LoadingSequence", LoadingSequence);
        v("LoadingSequenceID", LoadingSequenceID);
    }

    void Start() override;

    void RightSeletionBtn();
    void LeftSelectionBtn();
    void ScrollSelect(int selectIndex);
    void BuyBtn();
    void BuyWithCoins();
    void CancelPopup();
    void PlayLevel();
    void BackBtn();

    /// Keeps the saved `Players` list and the catalogue in step, then saves.
    void SyncCatalogue();
    /// Shows the coins, the stats of the shown character and its buy or next button.
    void RefreshDisplay();
    Routine LoadScene();

    [[nodiscard]] int shownCharacter() const { return playerCounter; }

  private:
    int playerCounter = 0;
    bool loading_ = false;
};

}  // namespace henna::game
