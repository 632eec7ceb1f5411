#include "game/ui_anim/RegisterUiAnim.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ui_anim/BgSoundController.h"
#include "game/ui_anim/GameTutorial.h"
#include "game/ui_anim/ObjectRotator.h"
#include "game/ui_anim/ScalePingPong.h"
#include "game/ui_anim/ScrollerManager.h"

namespace henna::game {

void RegisterUiAnimComponents() {
    ComponentRegistry::Register<ScalePingPong>("ScalePingPong");
    ComponentRegistry::Register<ObjectRotator>("ObjectRotator");
    ComponentRegistry::Register<ScrollerManager>("ScrollerManager");
    ComponentRegistry::Register<BgSoundController>("BgSoundController");
    ComponentRegistry::Register<GameTutorial>("GameTutorial")
        .Method("ShowInstruction", &GameTutorial::ShowInstruction);
}

}  // namespace henna::game
