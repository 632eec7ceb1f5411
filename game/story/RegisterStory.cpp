/*
 * Enters the story components in the ComponentRegistry under their type names, each with the
 * methods that can be reached by name. The task scenes share one template because they expose the
 * same two methods, while the other components list their own.
 */
#include "game/story/RegisterStory.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/story/BoyMehndi.h"
#include "game/story/BoySpa.h"
#include "game/story/Drag.h"
#include "game/story/GirlMehndi.h"
#include "game/story/GirlSpa.h"
#include "game/story/PauseDialog.h"
#include "game/story/ToolTapToggle.h"
#include "game/story/Wedding.h"

namespace henna::game {
namespace {

/// The frame operations every task scene binds to buttons, plus its TaskEngaged.
template <class T>
void RegisterTaskScene(const char* name) {
    // Next is virtual in StoryScene, so an override in T is the one that runs. GirlMehndi gets
    // TaskEngaged from MehndiScene.
    ComponentRegistry::Register<T>(name)
        .Method("Next", &T::Next)
        .Method("TaskEngaged", &T::TaskEngaged);
}

}  // namespace

void RegisterStoryComponents() {
    ComponentRegistry::Register<Drag>("Drag")
        .Method("DisableObjects", &Drag::DisableObjects)
        .Method("ColliderManager", &Drag::ColliderManager);
    // Scene files carry this string as their "type", so it has to stay the same if the class is
    // renamed.
    ComponentRegistry::Register<PauseDialog>("PauseDialog")
        .Method("Open", &PauseDialog::Open)
        .Method("Resume", &PauseDialog::Resume)
        .Method("LeaveToMenu", &PauseDialog::LeaveToMenu);
    RegisterTaskScene<GirlSpa>("GirlSpa");
    RegisterTaskScene<BoySpa>("BoySpa");
    RegisterTaskScene<GirlMehndi>("GirlMehndi");
    RegisterTaskScene<BoyMehndi>("BoyMehndi");
    ComponentRegistry::Register<ToolTapToggle>("ToolTapToggle")
        .Method("Toggle", &ToolTapToggle::Toggle);
    ComponentRegistry::Register<Wedding>("Wedding")
        .Method("Home", &Wedding::Home)
        .Method("RateUs", &Wedding::RateUs)
        .Method("MoreFunBtn", &Wedding::MoreFunBtn)
        .Method("PrivacyPolicy", &Wedding::PrivacyPolicy);
}

}  // namespace henna::game
