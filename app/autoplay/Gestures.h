// Gestures: what the player bot's finger does, a frame at a time, and how it waits.
//
// Points are canvas points; the finger turns them into screen pixels through the main camera.
// Every gesture takes at least one frame per pointer event, as a real finger would.
#pragma once

#include "app/autoplay/Bot.h"
#include "app/autoplay/BotTask.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace henna::autoplay {

/// Puts the finger down at `canvas`.
BotTask<> Press(Bot& bot, Vec2 canvas);
/// Moves the held finger to `canvas`, at most the bot's step a frame.
BotTask<> MoveTo(Bot& bot, Vec2 canvas);
/// Lifts the finger.
BotTask<> Release(Bot& bot);
/// Press and release at one point.
BotTask<> Tap(Bot& bot, Vec2 canvas);
/// Taps `object` where a press reaches it; false when nothing of it can be pressed now.
BotTask<bool> TapObject(Bot& bot, Ref<GameObject> object);
/// Presses at `from`, drags to `to` and lets go: a scroll, not a click.
BotTask<> Swipe(Bot& bot, Vec2 from, Vec2 to);

/// Lets `seconds` of game time pass.
BotTask<> Wait(Bot& bot, double seconds);

/// Looks every frame until `seen()` holds (true) or `timeout` game seconds pass (false).
template <class Pred>
BotTask<bool> WaitUntil(Bot& bot, Pred seen, double timeout) {
    const double until = bot.Now() + timeout;
    while (!seen()) {
        if (bot.Now() >= until) co_return false;
        co_await NextFrame();
    }
    co_return true;
}

}  // namespace henna::autoplay
