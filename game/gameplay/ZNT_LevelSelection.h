// ZNT_LevelSelection: two panels of level buttons. Normal levels open one by one as levels are
// won; special levels open in order, the first for free on the first visit, the others for
// coins. Play loads the next scene in the background with a percent display; an open special
// level's button plays that special level the same way.
//
// Scene start runs: first-start rule -> coin text -> SetupLevels -> CheckLevelStatus -> start
// event. Its sounds follow the player's settings as every source does, from the moment it wakes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Scenes.h"
#include "game/gameplay/UnlockType.h"

namespace henna::game {

struct LevelSelection_Sounds {
    Ref<AudioSource> bgMusic, defaultBtnSFX, nextBtnSFX, backBtnSFX, selectionBtnSFX, buyingBtnSFX;
    bool sameBGMInNextScene = false;

    template <class V>
    void visit(V& v) {
        v("bgMusic", bgMusic);
        v("defaultBtnSFX", defaultBtnSFX);
        v("nextBtnSFX", nextBtnSFX);
        v("backBtnSFX", backBtnSFX);
        v("selectionBtnSFX", selectionBtnSFX);
        v("buyingBtnSFX", buyingBtnSFX);
        v("sameBGMInNextScene", sameBGMInNextScene);
    }
};

struct LevelSelectionUI {
    Ref<GameObject> loadingPanel, normalLevelPanel, specialLevelPanel, unlockPanel;
    Ref<GameObject> eventsBtn, levelsBtn;
    Sprite defaultImage, lockedImage;
    Ref<Text> loadProgressText;
    Ref<Text> totalCoins;  ///< its parent object is the coin display
    Ref<Text> notEnoughCoins;
    Ref<Image> barFill;

    template <class V>
    void visit(V& v) {
        v("loadingPanel", loadingPanel);
        v("normalLevelPanel", normalLevelPanel);
        v("specialLevelPanel", specialLevelPanel);
        v("unlockPanel", unlockPanel);
        v("eventsBtn", eventsBtn);
        v("levelsBtn", levelsBtn);
        v("defaultImage", defaultImage);
        v("lockedImage", lockedImage);
        v("loadProgressText", loadProgressText);
        v("totalCoins", totalCoins);
        v("notEnoughCoins", notEnoughCoins);
        v("barFill", barFill);
    }
};

/// A normal level's button; its first child carries the level number text.
struct NormalLevelProperties {
    Ref<Button> gamelLevel;

    template <class V>
    void visit(V& v) {
        v("gamelLevel", gamelLevel);
    }
};

/// A special level: its button's first child is the badge group, whose first child is the
/// coin badge, whose first child carries the price text.
struct SpecialLevelProperties {
    using UnlockType = LevelUnlockType;

    Ref<Button> gamelLevel;
    bool isLocked = true;
    UnlockType unlockType = UnlockType::none;
    int32_t unlockCoins = 0;
    bool isCoinBased = false;  ///< edit-time mirror of unlockType

    template <class V>
    void visit(V& v) {
        v("gamelLevel", gamelLevel);
        v("isLocked", isLocked);
        v("unlockType", unlockType);
        v("unlockCoins", unlockCoins);
        v("isCoinBased", isCoinBased);
    }
};

class ZNT_LevelSelection final : public Component {
  public:
    LevelSelection_Sounds soundProps;
    LevelSelectionUI levelSelectionUI;
    std::vector<NormalLevelProperties> normalLevelProps;
    std::vector<SpecialLevelProperties> specialLevelProps;
    Scenes PreviousScene = Scenes::MyPlayerSelection;
    Scenes NextScene = Scenes::MyGamePlay;
    int32_t SequenceID = 2;
    bool LoadingSequence = false;
    int32_t LoadingSequenceID = 4;

    template <class V>
    void visit(V& v) {
        v("soundProps", soundProps);
        v("levelSelectionUI", levelSelectionUI);
        v("normalLevelProps", normalLevelProps);
        v("specialLevelProps", specialLevelProps);
        v("PreviousScene", PreviousScene);
        v("NextScene", NextScene);
        v("SequenceID", SequenceID);
        v("LoadingSequence", LoadingSequence);
        v("LoadingSequenceID", LoadingSequenceID);
    }

    void Start() override;

    void SpecialEvents();
    void NormalLevels();
    void PlayLevel();
    /// Plays open special level `eventIndex` (its button's press); locked ones do nothing.
    void PlayEvent(int eventIndex);
    void BackBtn();
    void UnlockBtn(int levelIndex);
    void PurchaseWithCoins();
    void CancleBtn();

    void SetupLevels();
    void SetColors(int selectedIndex);
    void CheckLevelStatus();
    Routine LoadScene();

    [[nodiscard]] int chosenLevel() const { return selectedLevel; }

  private:
    void StartLoading();
    // The price of the special level a purchase opens, `pressedIndex` being the badge pressed.
    [[nodiscard]] int32_t PriceOfTheLevelThatOpens(int pressedIndex) const;

    int lockedLevelIndex = 0;
    int selectedLevel = 0;
    bool loading_ = false;
};

}  // namespace henna::game
