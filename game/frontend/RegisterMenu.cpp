/*
 * Ties the type and method names used in scene files to the menu's C++ classes, so that a button
 * can reach a method by its text name.
 */
#include "game/frontend/RegisterMenu.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ads/ZNT_ConsentScript.h"
#include "game/frontend/LanguageChoice.h"
#include "game/frontend/ZNT_MainMenu.h"

namespace henna::game {

// The quoted names do not follow the C++ ones: if a method is renamed in code, its string must
// stay, or scene files using it no longer find the method.
void RegisterMenuComponents() {
    ComponentRegistry::Register<ZNT_ConsentScript>("ZNT_ConsentScript")
        .Method("Yes", &ZNT_ConsentScript::Yes)
        .Method("No", &ZNT_ConsentScript::No);
    ComponentRegistry::Register<LanguageChoice>("LanguageChoice")
        .Method("Choose", &LanguageChoice::Choose);
    ComponentRegistry::Register<GameLinks>("GameLinks").Method("OpenLink", &GameLinks::OpenLink);
    // SettingsAdjustment, InitializeUI and ShowAds are left off the list; Start and the registered
    // handlers call them directly.
    ComponentRegistry::Register<ZNT_MainMenu>("ZNT_MainMenu")
        .Method("PlayBtn", &ZNT_MainMenu::PlayBtn)
        .Method("ContinueBtn", &ZNT_MainMenu::ContinueBtn)
        .Method("PlayLevelsBtn", &ZNT_MainMenu::PlayLevelsBtn)
        .Method("AdjustSound", &ZNT_MainMenu::AdjustSound)
        .Method("AdjustMusic", &ZNT_MainMenu::AdjustMusic)
        .Method("AdjustVibration", &ZNT_MainMenu::AdjustVibration)
        .Method("RightControls", &ZNT_MainMenu::RightControls)
        .Method("LeftControls", &ZNT_MainMenu::LeftControls)
        .Method("Exit", &ZNT_MainMenu::Exit)
        .Method("RateUs", &ZNT_MainMenu::RateUs)
        .Method("MoreFunBtn", &ZNT_MainMenu::MoreFunBtn)
        .Method("ResetSaveData", &ZNT_MainMenu::ResetSaveData);
}

}  // namespace henna::game
