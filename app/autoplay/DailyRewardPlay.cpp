// The player bot at the daily reward window of the main menu: claim what it offers, read the
// announcement, close it, and leave the menu as it was.
#include "app/autoplay/Gestures.h"
#include "app/autoplay/Plans.h"
#include "app/autoplay/SceneView.h"
#include "engine/ui/Button.h"
#include "game/rewards/DailyRewardUI.h"
#include "game/rewards/DailyRewardsInterface.h"

namespace henna::autoplay {
namespace {

bool Pressable(World& world, const Ref<Button>& button) {
    Button* b = button.get();
    return b && b->interactable && Shown(&b->gameObject()) &&
           PressPoint(world, b->gameObject()).has_value();
}

BotTask<bool> Press(Bot& bot, const Ref<Button>& button) {
    Button* b = button.get();
    if (!b) co_return false;
    co_return co_await TapObject(bot, Ref<GameObject>(&b->gameObject()));
}

}  // namespace

BotTask<> ClaimDailyReward(Bot& bot) {
    World& world = bot.world();
    auto* found = FindComponent<game::DailyRewardsInterface>(world);
    if (!found) co_return;
    Ref<game::DailyRewardsInterface> window(found);
    bot.Doing("waiting for the daily reward window");
    // The window decides at the facility's first tick whether it opens.
    if (!co_await WaitUntil(
            bot, [&] { return !window || window->ready(); }, 5.0))
        co_return;
    if (!window || !Shown(window->canvas.get())) co_return;

    if (Pressable(world, window->buttonClaim)) {
        sdk::DailyReward reward;
        for (const Ref<game::DailyRewardUI>& cell : window->cells()) {
            if (cell && cell->state == game::DailyRewardState::UNCLAIMED_AVAILABLE)
                reward = cell->reward;
        }
        bot.Doing("claiming the daily reward");
        co_await Press(bot, window->buttonClaim);
        auto announced = [&] { return !window || Pressable(world, window->buttonCloseReward); };
        if (!co_await WaitUntil(bot, announced, 5.0) || !window) {
            bot.GiveUp("the daily reward was claimed, but no announcement showed");
            co_await Halt();
        }
        bot.ReportDailyReward(reward.reward, reward.unit);
        co_await Press(bot, window->buttonCloseReward);
    }
    // Whatever still stands open (a window kept open, or one with nothing to claim) is closed.
    if (window && Shown(window->canvas.get())) {
        bot.Doing("closing the daily reward window");
        if (Pressable(world, window->buttonCloseWindow))
            co_await Press(bot, window->buttonCloseWindow);
        else if (Pressable(world, window->buttonClose))
            co_await Press(bot, window->buttonClose);
    }
    if (!co_await WaitUntil(
            bot, [&] { return !window || !Shown(window->canvas.get()); }, 5.0)) {
        bot.GiveUp("the daily reward window did not close");
        co_await Halt();
    }
}

}  // namespace henna::autoplay
