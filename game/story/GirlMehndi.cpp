/*
 * Supplies what is particular to the bride's mehndi scene: its frame row, its registration as the
 * running instance and its first tool; the treatments themselves are played by MehndiScene.
 */
#include "game/story/GirlMehndi.h"

namespace henna::game {
namespace {

constexpr StorySceneInfo kFrame{
    .coinBonus = 200,
    .dingAtStart = true,
    .startAd = {true, 0, "Girl Mehndi"},
    .startEvent = {FrameEvent::Op::Started, "GirlMehndi:Started", "started"},
    .leaveEvent = {FrameEvent::Op::Completed, "GirlMehndi:Completed", "completed"},
    .interstitialOnLeaving = true,
    .loadKind = SceneLoadKind::Asynchronous,
};

}  // namespace

GirlMehndi::GirlMehndi() : MehndiScene(kFrame) {}

void GirlMehndi::Awake() {
    Register(*this);
}

// Called from Start, before the ding.
void GirlMehndi::SetUpScene() {
    if (GameObject* bowl = mehndiElements.mehndiBowl.get()) bowl->SetActive(true);
}

}  // namespace henna::game
