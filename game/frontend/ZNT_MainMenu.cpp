#include "game/frontend/ZNT_MainMenu.h"

#include <optional>
#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/services/Time.h"
#include "game/ads/KelvaneSDK.h"
#include "game/core/GameManager.h"
#include "game/core/LogEvents.h"
#include "game/core/ProgressReset.h"
#include "game/core/SaveData.h"
#include "game/core/SoundSettings.h"
#include "game/core/StoryBookmark.h"
#include "game/core/ZNT_SaveLoad.h"

namespace henna::game {
namespace {

// The bar's time is summed in double and compared with a margin far below a frame, so it is
// full on the frame at which its seconds have passed, not one frame later. Two seconds, as
// the story scenes' bars at most: the player came to play, not to watch a bar.
constexpr double kFillSeconds = 2.0;
constexpr double kFillMargin = 1e-6;

void Show(const Ref<GameObject>& marker, bool visible) {
    if (GameObject* o = marker.get()) o->SetActive(visible);
}

}  // namespace

void ZNT_MainMenu::Start() {
    Time::SetTimeScale(1.0f);
    AudioListener::SetPause(false);
    ApplyFirstStartRule();
    InitializeUI();
    SettingsAdjustment();
    ShowAds(0);
    LogEvents::Instance().EventStarted("MainMenu:Started", "MainMenu:Started", "Started");
}

void ZNT_MainMenu::InitializeUI() {
    Show(menu_UI.ExitDialogue, false);
    if (Text* t = menu_UI.totalCoins.get()) {
        const int32_t coins = SaveData::Instance().Coins;
        t->text = coins <= 0 ? "000" : std::to_string(coins);
    }
    Show(continueButton, StoryBookmark::Saved().has_value());
}

void ZNT_MainMenu::SettingsAdjustment() {
    const SaveData& save = SaveData::Instance();
    Show(settingsProps.rightControlOn, save.isRightControls);
    Show(settingsProps.leftControlOff, save.isRightControls);
    Show(settingsProps.rightControlOff, !save.isRightControls);
    Show(settingsProps.leftControlOn, !save.isRightControls);

    for (const Ref<AudioSource>* source : {&playBtn_SFX, &defaultBtn_SFX}) {
        if (AudioSource* s = source->get()) s->SetEnabled(save.isSound);
    }
    Show(settingsProps.soundOn, save.isSound);
    Show(settingsProps.soundOff, !save.isSound);

    if (AudioSource* music = bgMusic.get()) {
        if (save.isMusic) {
            if (!music->enabled()) {
                music->SetEnabled(true);
                music->Play();
            }
        } else {
            music->SetEnabled(false);
        }
    }
    Show(settingsProps.musicOn, save.isMusic);
    Show(settingsProps.musicOff, !save.isMusic);

    Show(settingsProps.vibrationOn, save.isVibration);
    Show(settingsProps.vibrationOff, !save.isVibration);
    // Every other source of the menu (its windows' sounds) follows the settings as well.
    ApplySoundSettingsToScene();

    ZNT_SaveLoad::SaveProgress();
}

void ZNT_MainMenu::ShowAds(int /*id*/) {
    // The service comes with the splash scene; a menu started on its own has none to show.
    if (KelvaneSDK* ads = KelvaneSDK::instance.get()) ads->ShowBanner();
}

void ZNT_MainMenu::Update() {
    Image* bar = menu_UI.fillBar.get();
    if (!fillNow || !bar) return;
    fillElapsed_ += Time::deltaTime();
    const bool full = fillElapsed_ >= kFillSeconds - kFillMargin;
    bar->SetFillAmount(full ? 1.0f : static_cast<float>(fillElapsed_ / kFillSeconds));
    if (full) {
        fillNow = false;
        SceneManager::LoadScene(SceneName(fillScene_));
    }
}

void ZNT_MainMenu::StartBar(Scenes scene) {
    fillScene_ = scene;
    if (Image* bar = menu_UI.fillBar.get()) bar->SetFillAmount(0.0f);
    Show(menu_UI.loadingPanel, true);
    fillNow = true;
    fillElapsed_ = 0.0;
    // Read while the bar fills, so the switch does not.
    SceneManager::Prepare(SceneName(fillScene_));
    LogEvents::Instance().EventCompleted("MainMenu:Completed", "MainMenu:Completed", "Completed");
}

void ZNT_MainMenu::PlayBtn() {
    // A new story: the looks of the one before do not carry over into it. The bookmark goes
    // when the new story's first scene starts and remembers itself.
    GameManager::Instance().ClearChoices();
    StartBar(NextScene);
}

void ZNT_MainMenu::ContinueBtn() {
    const std::optional<Scenes> scene = StoryBookmark::Resume();
    if (!scene) {
        PlayBtn();
        return;
    }
    StartBar(*scene);
}

void ZNT_MainMenu::PlayLevelsBtn() {
    // The same loading bar as Play, leading to the mini-game instead; the story's looks stay.
    StartBar(LevelsScene);
}

void ZNT_MainMenu::AdjustSound() {
    SaveData::Instance().isSound = !SaveData::Instance().isSound;
    SettingsAdjustment();
}

void ZNT_MainMenu::AdjustMusic() {
    SaveData::Instance().isMusic = !SaveData::Instance().isMusic;
    SettingsAdjustment();
}

void ZNT_MainMenu::AdjustVibration() {
    SaveData::Instance().isVibration = !SaveData::Instance().isVibration;
    SettingsAdjustment();
}

void ZNT_MainMenu::RightControls() {
    SaveData::Instance().isRightControls = true;
    SettingsAdjustment();
}

void ZNT_MainMenu::LeftControls() {
    SaveData::Instance().isRightControls = false;
    SettingsAdjustment();
}

void ZNT_MainMenu::Exit() {
    Platform::Quit();
}

void ZNT_MainMenu::RateUs() {
    if (KelvaneSDK* ads = KelvaneSDK::instance.get()) ads->RateUsRUL();
}

void ZNT_MainMenu::MoreFunBtn() {
    if (KelvaneSDK* ads = KelvaneSDK::instance.get()) ads->MoreGames();
}

void ZNT_MainMenu::ResetSaveData() {
    // Deleting the file and loading again would write the old record, still in memory, back:
    // the record itself goes back to a new game's, and then the menu shows it.
    ResetProgressKeepingSettings();
    StoryBookmark::Forget();
    InitializeUI();
}

}  // namespace henna::game
