// Wedding: dressing both characters from the run state, the final panel and its buttons.
#include "game/story/Wedding.h"

#include "engine/services/Platform.h"
#include "game/core/ChosenLook.h"
#include "game/core/GameManager.h"
#include "game/core/LogEvents.h"
#include "game/core/StoryBookmark.h"

namespace henna::game {
namespace {

const StorySceneInfo kFrame{
    .coinBonus = 0,
    .dingAtStart = false,
    .startAd = {},
    .startEvent = {FrameEvent::Op::Started, "Wedding:Started", "Started"},
    .leaveEvent = {FrameEvent::Op::Completed, "Wedding:Completed", "Completed"},
    .interstitialOnLeaving = false,
};

void Clicked(const char* name) {
    LogEvents::Instance().EventStarted(name, name, "Clicked");
}

}  // namespace

Wedding::Wedding() : StoryScene(kFrame) {}

void Wedding::SetPreviousSelectedItems() {
    const GameManager& run = GameManager::Instance();
    const auto& e = weddingElements;
    const int32_t hair = run.selectedHairs;
    // Hair has one image per style instead of one slot with changing sprites. The chosen image
    // must exist before the others are touched; otherwise the loop would switch every style off
    // and leave the bride without hair. Choice 2 of four enables image 2 and disables 0, 1 and 3.
    if (e.girlHairs && InTable(hair, _Hairs.size()) && _Hairs[static_cast<std::size_t>(hair)]) {
        for (std::size_t k = 0; k < _Hairs.size(); ++k) {
            if (Image* image = _Hairs[k].get()) image->SetEnabled(static_cast<int32_t>(k) == hair);
        }
    }
    ShowChosenMakeupAndJewelry(e, *this, run);
    // Each choice is an index into the table beside it, so reordering a table changes what the
    // bride or groom wears for the same stored choice.
    ShowChosenSprite(e.girlDress.get(), girlDresses, run.selectedDress, true);
    ShowChosenSprite(e.girlPurse.get(), girlPurses, run.selectedPurse, true);
    ShowChosenSprite(e.girlVeil.get(), girlVeils, run.selectedVeil, true);
    ShowChosenSprite(e.girlMala.get(), girlMalas, run.selectedMala, true);
    ShowChosenSprite(e.girlMangalSutar.get(), girlMangalsutars, run.selectedMangalsutar, true);
    ShowChosenSprite(e.girlMehndi.get(), girlMehndies, run.selectedMehndi, true);
    ShowChosenSprite(e.girlBangels.get(), girlBangels, run.selectedBangels, true);
    ShowChosenSprite(e.boyDress.get(), boyDresses, run.selectedBoyDress, true);
}

void Wedding::PlayStartSound() {
    if (AudioSource* band = bandSFX.get()) band->Play();
}

// The three coroutines run side by side, so the two seconds before the final panel do not wait for
// the blinking.
void Wedding::BeforeStartEvent() {
    StartCoroutine(EyeBlink(weddingElements.girlEyeBlinks));
    StartCoroutine(EyeBlink(weddingElements.boyEyeBlinks));
    StartCoroutine(DisableOrEnable(weddingElements.finalPanel, 2.0f, true));
}

void Wedding::Home() {
    // Forgotten before the loading bar starts, so the bookmark is already gone while the scene is
    // being left.
    StoryBookmark::Forget();
    StopMusicAndParticles();
    StartLoadingBar();
    Emit(info().leaveEvent);
}

void Wedding::LeaveToMainMenu() {
    // Once fillNow is set this does nothing, so a late Yes cannot start the bar or send the leave
    // event again.
    if (!fillNow) Home();
}

// Reached from both Home and BeforeRoutineLoad, so it must tolerate running twice for one
// departure. Either reference may be null.
void Wedding::StopMusicAndParticles() {
    if (AudioSource* band = bandSFX.get()) band->Stop();
    if (ParticleSystem* particles = finalParticles.get()) {
        particles->Stop();
        particles->gameObject().SetActive(false);
    }
}

void Wedding::RateUs() {
    Clicked("RateUs:Clicked");
}

void Wedding::MoreFunBtn() {
    Clicked("MoreGames:Clicked");
}

// The member starts out as the default page, so the fallback matters only after it has been
// overwritten with an empty address.
void Wedding::PrivacyPolicy() {
    // An address left empty in the scene falls back to the game's own page.
    Platform::OpenURL(privacyPolicyUrl.empty() ? kDefaultPrivacyPolicyUrl : privacyPolicyUrl);
    Clicked("PrivacyPolicyMainMenu:Clicked");
}

}  // namespace henna::game
