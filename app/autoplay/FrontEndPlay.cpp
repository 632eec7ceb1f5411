// The player bot's plans around the story: the choice of plan, the consent dialog, the main
// menu, the wedding's final panel, scenes that move on by themselves, and leaving a scene.
#include "app/autoplay/Gestures.h"
#include "app/autoplay/Plans.h"
#include "app/autoplay/SceneView.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/dressup/DressUpScene.h"
#include "game/frontend/ZNT_MainMenu.h"
#include "game/story/Drag.h"
#include "game/story/StoryScene.h"

namespace henna::autoplay {

BotTask<> PlanFor(Bot& bot) {
    World& world = bot.world();
    if (FindComponentNamed(world, "ZNT_ConsentScript")) return PlayConsent(bot);
    if (bot.route() == BotRoute::Levels) {
        if (FindComponent<game::ZNT_MainMenu>(world)) return PlayMainMenuLevels(bot);
        if (FindComponentNamed(world, "ZNT_PlayerSelection")) return PlayPlayerSelection(bot);
        if (FindComponentNamed(world, "ZNT_LevelSelection")) return PlayLevelSelection(bot);
        if (FindComponentNamed(world, "ZNT_GameController")) return PlayGuardLevel(bot);
        return WaitForNextScene(bot);
    }
    if (FindComponent<game::ZNT_MainMenu>(world)) return PlayMainMenu(bot);
    if (auto* dressUp = FindComponent<game::DressUpScene>(world))
        return PlayDressUp(bot, Ref<game::DressUpScene>(dressUp));
    if (FindComponentNamed(world, "Wedding")) return PlayWedding(bot);
    if (FindComponent<game::StoryScene>(world) || FindComponent<game::Drag>(world))
        return PlayTaskScene(bot);
    return WaitForNextScene(bot);
}

BotTask<> WaitCoinsSettled(Bot& bot) {
    const double until = bot.Now() + 5.0;
    int32_t coins = Bot::Coins();
    double steadySince = bot.Now();
    while (bot.Now() < until && bot.Now() - steadySince < 0.5) {
        co_await NextFrame();
        if (Bot::Coins() != coins) {
            coins = Bot::Coins();
            steadySince = bot.Now();
        }
    }
}

BotTask<> LeaveThrough(Bot& bot, std::string method, double timeout) {
    bot.Doing("waiting for the " + method + " button");
    auto pressable = [&] { return PressableButtonCalling(bot.world(), method) != nullptr; };
    if (!co_await WaitUntil(bot, pressable, timeout)) {
        bot.GiveUp("the " + method + " button did not show within " +
                   std::to_string(static_cast<int>(timeout)) + " s");
        co_await Halt();
    }
    // Leaving while the coin counter still counts would lose the rest of the bonus.
    co_await WaitCoinsSettled(bot);
    Button* button = PressableButtonCalling(bot.world(), method);
    if (!button || !co_await TapObject(bot, Ref<GameObject>(&button->gameObject()))) {
        bot.GiveUp("the " + method + " button could not be pressed");
        co_await Halt();
    }
    bot.Doing("waiting for the next scene after pressing " + method);
    co_await Wait(bot, 30.0);
    {
        bot.GiveUp("pressed " + method + ", but no scene followed within 30 s");
        co_await Halt();
    }
}

BotTask<> WaitForNextScene(Bot& bot) {
    bot.Doing("waiting for the scene to move on");
    for (;;)
        co_await NextFrame();
}

BotTask<> PlayConsent(Bot& bot) {
    // An earlier Yes skips the dialog: the scene then moves on by itself.
    bot.Doing("waiting for the consent dialog");
    for (;;) {
        if (Button* yes = PressableButtonCalling(bot.world(), "Yes", "ZNT_ConsentScript")) {
            Log::Info("autoplay: pressing Yes on the consent dialog");
            co_await TapObject(bot, Ref<GameObject>(&yes->gameObject()));
            bot.Doing("waiting for the splash screen after Yes");
            co_return;
        }
        co_await NextFrame();
    }
}

// Back in the menu at the end: the exit button opens the dialogue, whose Yes quits.
BotTask<> LeaveGame(Bot& bot) {
    bot.Doing("leaving the game from the main menu");
    World& world = bot.world();
    // Let the menu start (it hides the exit dialogue when it does).
    co_await Wait(bot, 0.5);
    auto* menu = FindComponent<game::ZNT_MainMenu>(world);
    GameObject* dialogue = menu ? menu->menu_UI.ExitDialogue.get() : nullptr;
    if (dialogue && !Shown(dialogue)) {
        for (Button* opener : ButtonsShowing(world, *dialogue)) {
            if (co_await TapObject(bot, Ref<GameObject>(&opener->gameObject()))) break;
        }
    }
    auto exitPressable = [&] { return PressableButtonCalling(world, "Exit") != nullptr; };
    co_await WaitUntil(bot, exitPressable, 2.0);
    bot.Done();
    if (Button* exit = PressableButtonCalling(world, "Exit"))
        co_await TapObject(bot, Ref<GameObject>(&exit->gameObject()));
    // The game quits at the end of that frame; if it does not, the bot ends the run itself.
    co_await Wait(bot, 1.0);
}

BotTask<> PlayMainMenu(Bot& bot) {
    co_await ClaimDailyReward(bot);
    if (bot.storyDone()) {
        co_await LeaveGame(bot);
        co_return;
    }
    bot.Doing("waiting for the Play button");
    auto pressable = [&] {
        return PressableButtonCalling(bot.world(), "PlayBtn", "ZNT_MainMenu") != nullptr;
    };
    if (!co_await WaitUntil(bot, pressable, 60.0)) {
        bot.GiveUp("the Play button did not show within 60 s");
        co_await Halt();
    }
    // As a player takes in the menu once its buttons are all there, before pressing Play.
    (void)co_await WaitUntil(
        bot, [&bot] { return bot.world().tweens().Settled(); }, 5.0);
    Button* play = PressableButtonCalling(bot.world(), "PlayBtn", "ZNT_MainMenu");
    if (!play || !co_await TapObject(bot, Ref<GameObject>(&play->gameObject()))) {
        bot.GiveUp("the Play button could not be pressed");
        co_await Halt();
    }
    bot.Doing("waiting for the story to start after Play");
}

BotTask<> PlayWedding(Bot& bot) {
    bot.Doing("waiting for the final panel");
    // As a player looks at the couple until the whole panel is up before going home.
    auto panelUp = [&bot] {
        return PressableButtonCalling(bot.world(), "Home", "Wedding") != nullptr &&
               bot.world().tweens().Settled();
    };
    (void)co_await WaitUntil(bot, panelUp, 60.0);
    co_await LeaveThrough(bot, "Home", 60.0);
}

}  // namespace henna::autoplay
