/*
 * Enters the level framework's component classes in the registry, each under its class name. A
 * chain of Method calls then ties a string to each listed member function, so that it can be found
 * by name. The spawner is entered with no methods.
 */
#include "game/gameplay/RegisterGameplay.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/gameplay/MyEnemySpawner.h"
#include "game/gameplay/ZNT_GameController.h"
#include "game/gameplay/ZNT_LevelSelection.h"
#include "game/gameplay/ZNT_PlayerSelection.h"

namespace henna::game {

void RegisterGameplayComponents() {
    // The strings are keys in their own right: changing one, even its spelling, cuts off whatever
    // refers to the old text.
    ComponentRegistry::Register<ZNT_PlayerSelection>("ZNT_PlayerSelection")
        .Method("RightSeletionBtn", &ZNT_PlayerSelection::RightSeletionBtn)
        .Method("LeftSelectionBtn", &ZNT_PlayerSelection::LeftSelectionBtn)
        .Method("ScrollSelect", &ZNT_PlayerSelection::ScrollSelect)
        .Method("BuyBtn", &ZNT_PlayerSelection::BuyBtn)
        .Method("BuyWithCoins", &ZNT_PlayerSelection::BuyWithCoins)
        .Method("CancelPopup", &ZNT_PlayerSelection::CancelPopup)
        .Method("PlayLevel", &ZNT_PlayerSelection::PlayLevel)
        .Method("BackBtn", &ZNT_PlayerSelection::BackBtn);
    // PlayLevel and BackBtn also stand under ZNT_PlayerSelection; each chain belongs to its own
    // type, so the names do not clash.
    ComponentRegistry::Register<ZNT_LevelSelection>("ZNT_LevelSelection")
        .Method("SpecialEvents", &ZNT_LevelSelection::SpecialEvents)
        .Method("NormalLevels", &ZNT_LevelSelection::NormalLevels)
        .Method("PlayLevel", &ZNT_LevelSelection::PlayLevel)
        .Method("PlayEvent", &ZNT_LevelSelection::PlayEvent)
        .Method("BackBtn", &ZNT_LevelSelection::BackBtn)
        .Method("UnlockBtn", &ZNT_LevelSelection::UnlockBtn)
        .Method("PurchaseWithCoins", &ZNT_LevelSelection::PurchaseWithCoins)
        .Method("CancleBtn", &ZNT_LevelSelection::CancleBtn);
    // RevivePlayer and SkipLevel are public too but have no name here; they are reached through
    // the OfferWallTarget interface.
    ComponentRegistry::Register<ZNT_GameController>("ZNT_GameController")
        .Method("StartPlaying", &ZNT_GameController::StartPlaying)
        .Method("ShowWholeInstruction", &ZNT_GameController::ShowWholeInstruction)
        .Method("LevelComplete", &ZNT_GameController::LevelComplete)
        .Method("LevelFailed", &ZNT_GameController::LevelFailed)
        .Method("DoubleYourReward", &ZNT_GameController::DoubleYourReward)
        .Method("PauseGame", &ZNT_GameController::PauseGame)
        .Method("ResumeGame", &ZNT_GameController::ResumeGame)
        .Method("RetryLevel", &ZNT_GameController::RetryLevel)
        .Method("NextLevel", &ZNT_GameController::NextLevel)
        .Method("MainMenu", &ZNT_GameController::MainMenu);
    // Only the type and its name are entered.
    ComponentRegistry::Register<MyEnemySpawner>("MyEnemySpawner");
}

}  // namespace henna::game
