// TaskSteps: the step tables of the makeover task scenes and the one routine that plays a
// step: what a finished treatment hides and shows at once, which tool (or the next button)
// appears two seconds later with the ding, and whether the character starts blinking.
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/story/StoryScene.h"

namespace henna::game {

/// Seconds between a finished treatment and the reveal of the next tool.
inline constexpr float kRevealDelay = 2.0f;

template <class Elements>
struct TaskStep {
    using Member = Ref<GameObject> Elements::*;
    std::array<Member, 2> hide{};  ///< hidden at once
    Member show = nullptr;         ///< shown at once
    Member reveal = nullptr;       ///< shown after kRevealDelay, with the ding
    bool startsBlink = false;      ///< EyeBlink starts at once
};

/// Plays step `taskCount` (1-based) of `steps`; a count without a step does nothing.
template <class Elements, std::size_t N>
void RunTaskStep(StoryScene& scene, Elements& elements,
                 const std::array<TaskStep<Elements>, N>& steps, int taskCount) {
    if (taskCount < 1 || static_cast<std::size_t>(taskCount) > N) return;
    const TaskStep<Elements>& step = steps[static_cast<std::size_t>(taskCount - 1)];
    for (auto member : step.hide) {
        if (!member) continue;
        if (GameObject* o = (elements.*member).get()) o->SetActive(false);
    }
    if (step.show) {
        if (GameObject* o = (elements.*step.show).get()) o->SetActive(true);
    }
    if (step.reveal)
        scene.StartCoroutine(scene.DisableOrEnable(elements.*step.reveal, kRevealDelay, true));
    if (step.startsBlink) scene.StartCoroutine(scene.EyeBlink());
}

}  // namespace henna::game
