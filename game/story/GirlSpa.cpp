#include "game/story/GirlSpa.h"

#include "game/story/TaskSteps.h"

namespace henna::game {
namespace {

constexpr StorySceneInfo kFrame{
    .coinBonus = 300,
    .dingAtStart = true,
    .startAd = {true, 1, "Girl Spa"},
    .startEvent = {FrameEvent::Op::Started, "GirlSpa:Started", "Started"},
    .leaveEvent = {FrameEvent::Op::Completed, "GirlSpa:Completed", "completed"},
    .interstitialOnLeaving = true,
    .loadKind = SceneLoadKind::Synchronous,
};

using E = GirlSpaElements;
// The step after treatment n is row n-1.
const std::array<TaskStep<E>, 7> kSteps{{
    {.reveal = &E::pimpleRemover},                                         // eyebrows plucked
    {.reveal = &E::spaLemonPlate},                                         // pimples removed
    {.hide = {&E::spaLemonPlate, nullptr}, .reveal = &E::spaBottle},       // slices on the eyes
    {.hide = {&E::spaBottle, &E::faceDust}, .reveal = &E::cleaningTowel},  // mask painted on
    {.hide = {&E::maskLids, &E::shortHairs},
     .show = &E::longHairs,
     .reveal = &E::shampooBottle},                 // mask wiped off
    {.reveal = &E::hairShower},                    // shampoo applied
    {.reveal = &E::nextBtn, .startsBlink = true},  // shampoo rinsed
}};

}  // namespace

GirlSpa::GirlSpa() : StoryScene(kFrame) {
    loadTime = 0.5f;
}

void GirlSpa::Awake() {
    Register(*this);
}

void GirlSpa::SetUpScene() {
    if (GameObject* tweezer = spaElements.eyeTweezer.get()) tweezer->SetActive(true);
}

void GirlSpa::TaskEngaged() {
    ++taskCount;
    TaskEffect(true);
    RunTaskStep(*this, spaElements, kSteps, taskCount);
}

}  // namespace henna::game
