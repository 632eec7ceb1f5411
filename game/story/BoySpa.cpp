/*
 * Runs the groom's spa as a chain of reveals: set-up brings in the lemon plate after one second,
 * then each finished treatment calls TaskEngaged, which uses the running count to pick the step of
 * kSteps to carry out.
 */
#include "game/story/BoySpa.h"

#include "game/story/TaskSteps.h"

namespace henna::game {
namespace {

constexpr StorySceneInfo kFrame{
    .coinBonus = 200,
    .dingAtStart = false,  // the first tool's reveal dings instead
    .startAd = {},
    .startEvent = {FrameEvent::Op::Completed, "BoySpa:Started", "started"},
    .leaveEvent = {FrameEvent::Op::Completed, "BoySpa:Completed", "completed"},
    .interstitialOnLeaving = true,
    .loadKind = SceneLoadKind::Asynchronous,
};

using E = BoySpaElements;
const std::array<TaskStep<E>, 3> kSteps{{
    {.hide = {&E::spaLemonPlate, nullptr}, .reveal = &E::spaBottle},       // slices on the eyes
    {.hide = {&E::spaBottle, &E::faceDust}, .reveal = &E::cleaningTowel},  // mask painted on
    {.hide = {&E::maskLids, nullptr}, .reveal = &E::nextBtn, .startsBlink = true},  // mask off
}};

}  // namespace

BoySpa::BoySpa() : StoryScene(kFrame) {}

void BoySpa::Awake() {
    Register(*this);
}

void BoySpa::SetUpScene() {
    StartCoroutine(DisableOrEnable(spaElements.spaLemonPlate, 1.0f, true));
}

// The count goes up before the step is run, so RunTaskStep gets 1 for the first finished treatment
// and 3 for the last.
void BoySpa::TaskEngaged() {
    ++taskCount;
    TaskEffect(true);
    RunTaskStep(*this, spaElements, kSteps, taskCount);
}

}  // namespace henna::game
