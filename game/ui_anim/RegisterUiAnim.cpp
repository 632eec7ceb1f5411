/*
 * Enters the UI animation components in the component registry, each under a type name, and gives
 * some of their member functions names as well. The names are plain strings apart from the C++
 * identifiers, so renaming a class or a function does not change them.
 */
#include "game/ui_anim/RegisterUiAnim.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ui_anim/BgSoundController.h"
#include "game/ui_anim/GameTutorial.h"
#include "game/ui_anim/HandHint.h"
#include "game/ui_anim/MRS_Manager.h"
#include "game/ui_anim/ObjectRotator.h"
#include "game/ui_anim/ScalePingPong.h"
#include "game/ui_anim/ScrollerManager.h"
#include "game/ui_anim/Toast.h"
#include "game/ui_anim/TutorialStep.h"
#include "game/ui_anim/UIAnimationsManager.h"

namespace henna::game {

void RegisterUiAnimComponents() {
    // The string is what a scene file gives as the component's type, so changing it breaks scenes
    // that still use the old one.
    ComponentRegistry::Register<ScalePingPong>("ScalePingPong");
    ComponentRegistry::Register<ObjectRotator>("ObjectRotator");
    ComponentRegistry::Register<ScrollerManager>("ScrollerManager");
    ComponentRegistry::Register<BgSoundController>("BgSoundController");
    // Method ties a name to a member function of the type just registered, so it has to be chained
    // to that type's Register call.
    ComponentRegistry::Register<GameTutorial>("GameTutorial")
        .Method("ShowInstruction", &GameTutorial::ShowInstruction);
    ComponentRegistry::Register<UIAnimationsManager>("UIAnimationsManager")
        .Method("AnimEffect", &UIAnimationsManager::AnimEffect);
    ComponentRegistry::Register<MRS_Manager>("MRS_Manager")
        .Method("InitializeMove", &MRS_Manager::InitializeMove)
        .Method("InitializeRotate", &MRS_Manager::InitializeRotate)
        .Method("InitializeScale", &MRS_Manager::InitializeScale)
        .Method("ScaleHandler", &MRS_Manager::ScaleHandler);
    ComponentRegistry::Register<TutorialStep>("TutorialStep");
    ComponentRegistry::Register<HandHint>("HandHint");
    ComponentRegistry::Register<Toast>("Toast");
}

}  // namespace henna::game
