/*
 * Coroutines that turn canvas points into pointer events, each followed by NextFrame so that down,
 * move and up fall on separate frames. Tap, TapObject and Swipe are built from Press, MoveTo and
 * Release, in that order.
 */
#include "app/autoplay/Gestures.h"

#include <cmath>

#include "app/autoplay/SceneView.h"

namespace henna::autoplay {

BotTask<> Press(Bot& bot, Vec2 canvas) {
    bot.PushDown(canvas);
    co_await NextFrame();
}

BotTask<> MoveTo(Bot& bot, Vec2 canvas) {
    for (;;) {
        const Vec2 from = bot.finger();
        const Vec2 d = canvas - from;
        const float length = std::hypot(d.x, d.y);
        if (length < 0.01f) co_return;
        const float step = bot.maxStep();
        // With a step of 40 and 100 to go, the moves are 40, 40 and 20. The last one pushes
        // `canvas` itself, so rounding cannot leave the finger short.
        bot.PushMove(length <= step ? canvas : from + d * (step / length));
        co_await NextFrame();
    }
}

BotTask<> Release(Bot& bot) {
    bot.PushUp();
    co_await NextFrame();
}

BotTask<> Tap(Bot& bot, Vec2 canvas) {
    co_await Press(bot, canvas);
    co_await Release(bot);
}

BotTask<bool> TapObject(Bot& bot, Ref<GameObject> object) {
    GameObject* o = object.get();
    if (!o) co_return false;
    const std::optional<Vec2> point = PressPoint(bot.world(), *o);
    if (!point) co_return false;
    co_await Tap(bot, *point);
    co_return true;
}

BotTask<> Swipe(Bot& bot, Vec2 from, Vec2 to) {
    co_await Press(bot, from);
    co_await MoveTo(bot, to);
    co_await Release(bot);
}

BotTask<> Wait(Bot& bot, double seconds) {
    const double until = bot.Now() + seconds;
    while (bot.Now() < until)
        co_await NextFrame();
}

}  // namespace henna::autoplay
