// The player bot's levels route: Wedding Guard from the menu's second button through every
// normal level in order, buying the cheapest locked character once the coins allow.
#include <cmath>
#include <vector>

#include "app/autoplay/Gestures.h"
#include "app/autoplay/Plans.h"
#include "app/autoplay/SceneView.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/gameplay/ZNT_GameController.h"
#include "game/gameplay/ZNT_LevelSelection.h"
#include "game/gameplay/ZNT_PlayerSelection.h"
#include "game/gameplay/guard/GuardEnemy.h"
#include "game/gameplay/guard/GuardMatch.h"
#include "game/gameplay/guard/GuardPieces.h"
#include "game/gameplay/guard/GuardPlayer.h"

namespace henna::autoplay {
namespace {

// Canvas y grows downward here, so a larger y is nearer the guard and the strip.
constexpr float kStripY = 765.0f;     // a press here walks the guard (the carpet strip)
constexpr float kAimTop = 170.0f;     // below the top bar
constexpr float kAimBottom = 690.0f;  // above the carpet strip
constexpr float kHand = 50.0f;        // petals leave from above the guard's head

/// Presses the first pressable button calling `method`; gives up after `timeout` seconds.
BotTask<> PressCalling(Bot& bot, std::string method, std::string component, double timeout) {
    bot.Doing("waiting for the " + method + " button");
    auto pressable = [&] {
        return PressableButtonCalling(bot.world(), method, component) != nullptr;
    };
    if (!co_await WaitUntil(bot, pressable, timeout)) {
        bot.GiveUp("the " + method + " button did not show within " +
                   std::to_string(static_cast<int>(timeout)) + " s");
        co_await Halt();
    }
    // Looked up again because the wait yields just true or false. The raw pointer goes into a Ref
    // with no frame in between, so it is not held across an await.
    Button* b = PressableButtonCalling(bot.world(), method, component);
    if (!b || !co_await TapObject(bot, Ref<GameObject>(&b->gameObject()))) {
        bot.GiveUp("the " + method + " button could not be pressed");
        co_await Halt();
    }
}

/// The cheapest locked character the bot knows of, or -1.
int CheapestLocked(const std::vector<int32_t>& prices) {
    // Negative prices mark characters that are already open. On a tie the lower index wins: {-1,
    // 500, 300, 300} gives 2.
    int best = -1;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        if (prices[i] < 0) continue;
        if (best < 0 || prices[i] < prices[static_cast<std::size_t>(best)])
            best = static_cast<int>(i);
    }
    return best;
}

}  // namespace

BotTask<> PlayMainMenuLevels(Bot& bot) {
    co_await ClaimDailyReward(bot);
    // PlayGuardLevel sets this after the last level is won and then returns to the menu, so the
    // next visit ends the route here.
    if (bot.levels().allWon) {
        co_await LeaveGame(bot);
        co_return;
    }
    co_await PressCalling(bot, "PlayLevelsBtn", "ZNT_MainMenu", 60.0);
    bot.Doing("waiting for the player selection");
}

BotTask<> PlayPlayerSelection(Bot& bot) {
    LevelsRun& run = bot.levels();
    co_await Wait(bot, 0.3);
    auto* found = FindComponent<game::ZNT_PlayerSelection>(bot.world());
    if (!found) co_return;
    // Frames pass at every await below and the component may be destroyed meanwhile, so it is held
    // as a Ref and tested again.
    Ref<game::ZNT_PlayerSelection> scene(found);
    std::vector<int32_t>& prices = run.prices;
    // Rebuilt on each visit with the same indices as playerProps. PlayGuardLevel reads the list
    // later, in another scene, to decide whether a purchase is affordable.
    prices.clear();
    for (const game::PlayerProperties& p : scene->playerProps)
        prices.push_back(p.isLocked ? p.unlockCoins : -1);

    int target = run.character;
    const int cheapest = CheapestLocked(prices);
    // `cheapest >= 0` has to come before the indexing, because -1 means that nothing is locked.
    const bool buy =
        run.wantBuy && cheapest >= 0 && Bot::Coins() >= prices[static_cast<std::size_t>(cheapest)];
    if (buy) target = cheapest;
    bot.Doing("browsing to character " + std::to_string(target + 1));
    // The direction is worked out anew from the character now shown, and the count of 20 keeps the
    // loop from running forever if the target never comes up.
    for (int guard = 0; scene && scene->shownCharacter() != target && guard < 20; ++guard) {
        co_await PressCalling(
            bot, scene->shownCharacter() < target ? "RightSeletionBtn" : "LeftSelectionBtn",
            "ZNT_PlayerSelection", 10.0);
        co_await Wait(bot, 0.1);
    }
    if (buy) {
        const int32_t price = prices[static_cast<std::size_t>(target)];
        co_await PressCalling(bot, "BuyBtn", "ZNT_PlayerSelection", 10.0);
        co_await PressCalling(bot, "BuyWithCoins", "ZNT_PlayerSelection", 10.0);
        // A vanished scene also ends the wait, at once instead of after 5 s. The `!scene` test
        // after it then turns that case into a failure.
        auto open = [&] {
            return !scene || !scene->playerProps[static_cast<std::size_t>(target)].isLocked;
        };
        if (!co_await WaitUntil(bot, open, 5.0) || !scene) {
            bot.GiveUp("character " + std::to_string(target + 1) + " could not be bought");
            co_await Halt();
        }
        bot.Report("bought character " + std::to_string(target + 1) + " for " +
                   std::to_string(price));
        // Marks the character as open so that CheapestLocked skips it, while `bought` stops
        // PlayGuardLevel from asking for a second purchase.
        prices[static_cast<std::size_t>(target)] = -1;
        run.bought = true;
        run.character = target;
    }
    // Cleared whether or not anything was bought, so a request does not linger; PlayGuardLevel
    // raises it again when the coins suffice.
    run.wantBuy = false;
    co_await PressCalling(bot, "PlayLevel", "ZNT_PlayerSelection", 10.0);
    bot.Doing("waiting for the level selection");
}

BotTask<> PlayLevelSelection(Bot& bot) {
    LevelsRun& run = bot.levels();
    co_await Wait(bot, 0.3);
    auto* found = FindComponent<game::ZNT_LevelSelection>(bot.world());
    if (!found) co_return;
    Ref<game::ZNT_LevelSelection> scene(found);
    // run.level counts from 0 while the messages count from 1. The indexing below relies on Halt
    // not resuming this plan.
    if (run.level >= static_cast<int>(scene->normalLevelProps.size())) {
        bot.GiveUp("level " + std::to_string(run.level + 1) + " has no button");
        co_await Halt();
    }
    Button* level = scene->normalLevelProps[static_cast<std::size_t>(run.level)].gamelLevel.get();
    bot.Doing("choosing level " + std::to_string(run.level + 1));
    if (!level || !level->interactable ||
        !co_await TapObject(bot, Ref<GameObject>(&level->gameObject()))) {
        bot.GiveUp("level " + std::to_string(run.level + 1) + " is not open");
        co_await Halt();
    }
    // The component name matters, as the player selection has a PlayLevel button method too.
    co_await PressCalling(bot, "PlayLevel", "ZNT_LevelSelection", 10.0);
    bot.Doing("waiting for the level");
}

namespace {

struct Seen {
    Ref<game::GuardEnemy> enemy;
    Vec2 at;
};

Vec2 Position(const Component& c) {
    return c.transform().position().xy();
}

/// Holds the finger on the carpet strip at `x` until the guard stands there.
BotTask<> WalkTo(Bot& bot, Ref<GameObject> guard, float x) {
    // The finger stays down while the guard walks. The hold ends within 12 units of `x`, after 45
    // frames, or when the guard is gone, and the release follows in each case.
    co_await Press(bot, {x, kStripY});
    for (int i = 0; i < 45 && guard && std::fabs(guard->transform().position().x - x) > 12.0f; ++i)
        co_await NextFrame();
    co_await Release(bot);
}

}  // namespace

// Plays one attempt at a level. Each pass of the loop looks at the scene, picks one action (walk,
// throw or wait) and lets at least one frame pass. Once the level has ended, the result goes into
// bot.levels(), which carries progress over to the plans of later scenes, and the button pressed
// last decides which scene that is.
BotTask<> PlayGuardLevel(Bot& bot) {
    LevelsRun& run = bot.levels();
    World& world = bot.world();
    co_await Wait(bot, 0.2);
    auto* found = FindComponent<game::ZNT_GameController>(world);
    if (!found) co_return;
    Ref<game::ZNT_GameController> ctl(found);
    // A press while the instruction is still coming shows it whole; the next one starts.
    for (int press = 0; press < 3 && ctl && ctl->gameplay_UI.instructionPanel &&
                        ctl->gameplay_UI.instructionPanel->activeInHierarchy() &&
                        PressableButtonCalling(world, "StartPlaying", "ZNT_GameController");
         ++press)
        co_await PressCalling(bot, "StartPlaying", "ZNT_GameController", 10.0);

    bot.Doing("playing level " + std::to_string(run.level + 1));
    std::vector<Seen> last;
    double nextThrow = 0.0;
    while (ctl && !ctl->levelEnded()) {
        GameObject* guardObject = ctl->PlayerInUse();
        auto* guard = guardObject ? guardObject->GetComponent<game::GuardPlayer>() : nullptr;
        if (!guard) {
            // Without this await the loop would spin inside a single frame while no guard is in
            // use.
            co_await NextFrame();
            continue;
        }
        const Vec2 me = Position(*guard);
        const Vec2 hand{me.x, me.y - kHand};
        std::vector<game::GuardEnemy*> enemies;
        for (Component* c : world.components()) {
            auto* e = dynamic_cast<game::GuardEnemy*>(c);
            if (e && !e->defeated() && Shown(&e->gameObject())) enemies.push_back(e);
        }
        // The raw pointers in `enemies` are good just until the first await of this pass; these
        // Refs can be checked after it.
        const std::vector<Ref<game::GuardEnemy>> seenBefore(enemies.begin(), enemies.end());
        // The gate-crasher nearest the stage first.
        game::GuardEnemy* target = nullptr;
        for (game::GuardEnemy* e : enemies) {
            const Vec2 p = Position(*e);
            // Accepts y from 170 to 730. The 40 units below kAimBottom still count as a target,
            // though the aim is clamped: one at y 710 is aimed at 690.
            if (p.y < kAimTop || p.y > kAimBottom + 40.0f) continue;
            if (!target || p.y > Position(*target).y) target = e;
        }
        // Sweets the level counts: walk under one when no gate-crasher is close.
        const game::Gameplay_Level_Props* props = ctl->PlayingLevel();
        // Once the objective is met, sweets are ignored and the guard is free to fight.
        const bool wantSweets =
            props && props->isObjecttiveIncluded &&
            game::GameManager::Instance().objectivesAchieved < props->totalObjectives;
        game::Sweet* sweet = nullptr;
        if (wantSweets) {
            for (Component* c : world.components()) {
                auto* s = dynamic_cast<game::Sweet*>(c);
                // Picks the lowest sweet on screen, leaving out those at y 740 or beyond, which
                // are nearly at the strip.
                if (s && Shown(&s->gameObject()) && Position(*s).y < 740.0f &&
                    (!sweet || Position(*s).y > Position(*sweet).y))
                    sweet = s;
            }
        }
        // Past y 520 the target takes priority over sweets, so the guard does not walk off after
        // one.
        const bool danger = target && Position(*target).y > 520.0f;
        // WalkTo stops within 12 units, inside this limit of 20, so a guard who has arrived under
        // a sweet goes on to throw instead of walking again.
        if (sweet && !danger && std::fabs(Position(*sweet).x - me.x) > 20.0f) {
            co_await WalkTo(bot, Ref<GameObject>(guardObject), Position(*sweet).x);
        } else if (target && bot.Now() >= nextThrow) {
            Vec2 p = Position(*target);
            Vec2 v{0, 0};
            for (const Seen& s : last) {
                if (s.enemy.get() == target) v = (p - s.at) * 60.0f;
            }
            // Aim where it will be when the petal gets there.
            Vec2 aim = p;
            for (int i = 0; i < 3; ++i) {
                const Vec2 d = aim - hand;
                const float t = std::sqrt(d.x * d.x + d.y * d.y) / guard->petalSpeed;
                aim = p + v * t;
            }
            // The clamp keeps the tap off the carpet strip, where it would walk the guard instead
            // of throwing. An aim of (5, 710) becomes (10, 690).
            aim.y = std::fmin(std::fmax(aim.y, kAimTop), kAimBottom);
            aim.x = std::fmin(std::fmax(aim.x, 10.0f), 530.0f);
            const Vec2 d = aim - hand;
            const float reach = std::sqrt(d.x * d.x + d.y * d.y);
            // Walking changes x alone, so it is chosen just when the aim is over 60 units to the
            // side. With a petalRange of 400 the limit is 360: a hand at (270, 700) and an aim at
            // (150, 350) are 370 apart and 120 sideways, so the guard walks.
            if (reach > 0.9f * guard->petalRange() && std::fabs(aim.x - me.x) > 60.0f) {
                co_await WalkTo(bot, Ref<GameObject>(guardObject), aim.x);
            } else {
                // Read before the tap, since the guard may be gone once its frames have passed.
                const float cooldown = guard->throwCooldown;
                co_await Tap(bot, aim);
                // Counted from the end of the tap, with a small margin: a cooldown of 0.5 s and a
                // tap ending at 10.0 allow the next throw at 10.52.
                nextThrow = bot.Now() + cooldown + 0.02;
            }
        } else if (!target && !enemies.empty()) {
            // Wait under the next one down the garden.
            game::GuardEnemy* next = enemies.front();
            for (game::GuardEnemy* e : enemies) {
                if (Position(*e).y > Position(*next).y) next = e;
            }
            if (std::fabs(Position(*next).x - me.x) > 80.0f)
                co_await WalkTo(bot, Ref<GameObject>(guardObject), Position(*next).x);
            else
                co_await NextFrame();
        } else {
            // Reached when a target is in view but the cooldown still runs, or when there is
            // nothing to do.
            co_await NextFrame();
        }
        // The frames awaited above may have removed some of them.
        last.clear();
        for (const Ref<game::GuardEnemy>& e : seenBefore) {
            if (e) last.push_back({e, Position(*e)});
        }
    }
    // With the controller gone there is no result to read, so the progress in `run` stays as it
    // was.
    if (!ctl) co_return;

    bot.Doing("waiting for the result of level " + std::to_string(run.level + 1));
    auto shown = [&](const Ref<GameObject>& o) { return Shown(o.get()); };
    // Also true when the controller goes away, which avoids reading its panels; the check after
    // the wait then treats that as a failure.
    auto result = [&] {
        return !ctl || shown(ctl->gameplay_UI.levelCompletePanel) ||
               shown(ctl->gameplay_UI.gameCompletePanel) || shown(ctl->gameplay_UI.levelFailPanel);
    };
    if (!co_await WaitUntil(bot, result, 15.0) || !ctl) {
        bot.GiveUp("level " + std::to_string(run.level + 1) + " ended without a result panel");
        co_await Halt();
    }
    const bool won = !shown(ctl->gameplay_UI.levelFailPanel);
    // The number of the level just played is also the 0-based index of the next: with run.level at
    // 2, n is 3, which names level 3 in the report and selects the fourth level after a win.
    const int n = run.level + 1;
    bot.Report("level " + std::to_string(n) + (won ? " won" : " lost") +
               ", coins=" + std::to_string(Bot::Coins()));
    if (!won) {
        // Losses are kept in bot.levels(), so they add up over retries until a win resets them.
        // Four losses lead to a retry, and the fifth gives up.
        if (++run.losses >= 5) {
            bot.GiveUpIn("level " + std::to_string(n), "lost 5 times");
            co_await Halt();
        }
        co_await PressCalling(bot, "RetryLevel", "ZNT_GameController", 10.0);
        co_return;
    }
    run.losses = 0;
    const int levels = static_cast<int>(ctl->gameplay_Level_Props.size());
    if (n >= levels) {
        // Set before the press, because the menu's plan reads it to choose between leaving and
        // another round.
        run.allWon = true;
        co_await PressCalling(bot, "MainMenu", "ZNT_GameController", 10.0);
        co_return;
    }
    run.level = n;
    const int cheapest = CheapestLocked(run.prices);
    // Buying happens in the player selection, which this route reaches through the menu. With 500
    // coins and a cheapest price of 450 the bot therefore detours there, and since run.level has
    // already moved on, it resumes at the next level. `bought` limits this to one purchase.
    if (!run.bought && cheapest >= 0 &&
        Bot::Coins() >= run.prices[static_cast<std::size_t>(cheapest)]) {
        run.wantBuy = true;
        co_await PressCalling(bot, "MainMenu", "ZNT_GameController", 10.0);
        co_return;
    }
    co_await PressCalling(bot, "NextLevel", "ZNT_GameController", 10.0);
}

}  // namespace henna::autoplay
