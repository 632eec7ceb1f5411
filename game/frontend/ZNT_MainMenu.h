// ZNT_MainMenu: the main menu. Shows the coins and the four settings, starts the banner, and
// leads on to the story (new, or continued) or the mini-game through a two-second loading bar.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Scenes.h"

namespace henna::game {

struct MainMenu_UI {
    Ref<Image> fillBar;
    Ref<Text> totalCoins;
    Ref<GameObject> menuPanel;
    Ref<GameObject> ExitDialogue;
    Ref<GameObject> loadingPanel;

    template <class V>
    void visit(V& v) {
        v("fillBar", fillBar);
        v("totalCoins", totalCoins);
        v("menuPanel", menuPanel);
        v("ExitDialogue", ExitDialogue);
        v("loadingPanel", loadingPanel);
    }
};

/// On and off markers of the settings; exactly one of each pair is visible.
struct Settings_Props {
    Ref<GameObject> soundOn, soundOff, musicOn, musicOff, vibrationOn, vibrationOff;
    Ref<GameObject> leftControlOn, leftControlOff, rightControlOn, rightControlOff;

    template <class V>
    void visit(V& v) {
        v("soundOn", soundOn);
        v("soundOff", soundOff);
        v("musicOn", musicOn);
        v("musicOff", musicOff);
        v("vibrationOn", vibrationOn);
        v("vibrationOff", vibrationOff);
        v("leftControlOn", leftControlOn);
        v("leftControlOff", leftControlOff);
        v("rightControlOn", rightControlOn);
        v("rightControlOff", rightControlOff);
    }
};

class ZNT_MainMenu final : public Component {
  public:
    Settings_Props settingsProps;
    MainMenu_UI menu_UI;
    Scenes NextScene = Scenes::GirlSpa;
    /// Where the second big button leads: the mini-game's player selection.
    Scenes LevelsScene = Scenes::MyPlayerSelection;
    Ref<AudioSource> bgMusic;
    Ref<AudioSource> defaultBtn_SFX;
    Ref<AudioSource> playBtn_SFX;
    /// Shown while a story was left unfinished (StoryBookmark): it takes the story up again.
    Ref<GameObject> continueButton;

    template <class V>
    void visit(V& v) {
        v("settingsProps", settingsProps);
        v("menu_UI", menu_UI);
        v("NextScene", NextScene);
        v("LevelsScene", LevelsScene);
        v("bgMusic", bgMusic);
        v("defaultBtn_SFX", defaultBtn_SFX);
        v("playBtn_SFX", playBtn_SFX);
        v("continueButton", continueButton);
    }

    void Start() override;
    void Update() override;

    /// Starts a new story: the looks chosen before are cleared, and the bar leads to
    /// `NextScene`.
    void PlayBtn();
    /// Takes the left story up again: the looks chosen before it come back and the bar leads
    /// to the scene that was left. Without a bookmark it does what Play does.
    void ContinueBtn();
    /// Loads `LevelsScene` through the same loading bar as Play.
    void PlayLevelsBtn();
    void AdjustSound();
    void AdjustMusic();
    void AdjustVibration();
    void RightControls();
    void LeftControls();
    void Exit();
    void RateUs();
    void MoreFunBtn();
    /// Starts a new game: the progress record back to its defaults except the settings, the
    /// run state's choices cleared, saved, and the menu refreshed.
    void ResetSaveData();

    /// Hides the exit dialogue, shows the coins, and Continue when there is a story to go on.
    void InitializeUI();
    void SettingsAdjustment();
    void ShowAds(int id);

    [[nodiscard]] bool filling() const { return fillNow; }

  private:
    bool fillNow = false;
    double fillElapsed_ = 0.0;            ///< game seconds since play was pressed
    Scenes fillScene_ = Scenes::GirlSpa;  // loaded when the bar is full
    void StartBar(Scenes scene);
};

}  // namespace henna::game
