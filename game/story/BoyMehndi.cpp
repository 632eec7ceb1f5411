/*
 * Supplies the groom's frame settings to the shared mehndi scene and, at set-up, starts the
 * delayed reveal of the bowl.
 */
#include "game/story/BoyMehndi.h"

namespace henna::game {
namespace {

constexpr StorySceneInfo kFrame{
    .coinBonus = 200,
    .dingAtStart = false,  // the bowl's reveal dings instead
    .startAd = {},
    .startEvent = {FrameEvent::Op::Completed, "BoyMehndi:Started", "started"},
    .leaveEvent = {FrameEvent::Op::Completed, "BoyMehndi:Completed", "completed"},
    .interstitialOnLeaving = true,
    .loadKind = SceneLoadKind::Asynchronous,
};

}  // namespace

BoyMehndi::BoyMehndi() : MehndiScene(kFrame) {}

// The haldi rows in DragRows.cpp report a finished treatment through Instance, so the scene
// registers itself as early as Awake.
void BoyMehndi::Awake() {
    Register(*this);
}

void BoyMehndi::SetUpScene() {
    StartCoroutine(DisableOrEnable(mehndiElements.mehndiBowl, 1.0f, true));
}

}  // namespace henna::game
