/*
 * Moves both mehndi scenes through their two treatments, one table row each.
 */
#include "game/story/MehndiScene.h"

#include "game/story/TaskSteps.h"

namespace henna::game {
namespace {

using E = MehndiElements;
const std::array<TaskStep<E>, 2> kSteps{{
    {.hide = {&E::mehndiBowl, nullptr}, .reveal = &E::haldiPonge},  // paste spread
    {.reveal = &E::nextBtn, .startsBlink = true},                   // paste wiped off
}};

}  // namespace

void MehndiScene::TaskEngaged() {
    // Raised before the lookup because steps count from 1: count 1 plays row 0.
    ++taskCount;
    TaskEffect(true);
    RunTaskStep(*this, mehndiElements, kSteps, taskCount);
}

}  // namespace henna::game
