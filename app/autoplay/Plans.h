// Plans: what the player bot does in each kind of scene. The policy, in one place:
//
// - consent dialog: press Yes;
// - main menu: claim the daily reward when its window opens by itself (then close the panel
//   that announces it), and press Play; once the story is played through, press the exit button and
//   Yes;
// - task scenes (spa, mehndi): drag every revealed tool across its targets until the next
//   button shows, then press Next; a colour layer is touched again and again (each contact
//   that begins counts), moving the tool on and off it;
// - dress-up scenes: open every tab in tab order and press the first free item (scrolling the
//   list by dragging it when the item is out of view); in GirlMakeup also press one
//   video-locked item and let its rewarded video play to the end; in GirlJewelry press the
//   free-coins button and let that video play to the end; in GirlDressing buy the cheapest
//   coin-locked item the coins afford; then Next;
// - wedding: wait for the final panel and press Home;
// - any other scene (splash): wait for it to move on.
//
// A plan is chosen from what the scene holds (its controller), not from its name.
#pragma once

#include <string>
#include <string_view>

#include "app/autoplay/Bot.h"
#include "app/autoplay/BotTask.h"
#include "engine/core/Ref.h"

namespace henna::game {
class DressUpScene;
}

namespace henna::autoplay {

/// The plan for the scene that has just been built.
BotTask<> PlanFor(Bot& bot);

// The levels route (Wedding Guard): the menu's second button, player selection (buy the
// cheapest locked character once the coins afford it, then play with it), level selection (the
// next level in order), and the level itself (aim ahead of the gate-crasher nearest the stage,
// walk under falling sweets; Next after a win, Retry after a loss, at most 5 losses a level).
BotTask<> PlayMainMenuLevels(Bot& bot);
BotTask<> PlayPlayerSelection(Bot& bot);
BotTask<> PlayLevelSelection(Bot& bot);
BotTask<> PlayGuardLevel(Bot& bot);

BotTask<> PlayConsent(Bot& bot);
BotTask<> PlayMainMenu(Bot& bot);
BotTask<> PlayTaskScene(Bot& bot);
BotTask<> PlayDressUp(Bot& bot, Ref<game::DressUpScene> scene);
BotTask<> PlayWedding(Bot& bot);
/// In the menu: when the daily reward window opens by itself, claims the day and closes the
/// window again; a window with nothing to claim is closed.
BotTask<> ClaimDailyReward(Bot& bot);
BotTask<> WaitForNextScene(Bot& bot);
/// In the main menu at the end of a route: the exit button, then Yes.
BotTask<> LeaveGame(Bot& bot);

/// Waits (up to `timeout` s) for a pressable button calling `method`, waits for the coin
/// counter to settle, presses it, then gives the scene 30 s to move on; gives up otherwise.
BotTask<> LeaveThrough(Bot& bot, std::string method, double timeout);
/// Waits until the coin balance has not changed for half a second (at most 5 s).
BotTask<> WaitCoinsSettled(Bot& bot);

}  // namespace henna::autoplay
