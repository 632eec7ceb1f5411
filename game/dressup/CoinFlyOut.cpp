/*
 * Sends one shared coin object from a world point to the counter, with a signed amount on its
 * label. Both launch methods end in Fly, which places the coin, starts a move and a shrink tween
 * together, and leaves the hiding to the Land coroutine. A launch count ties each Land to its own
 * flight.
 */
#include "game/dressup/CoinFlyOut.h"

#include <string>
#include <utility>

#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

namespace henna::game {

void CoinFlyOut::Launch(Vec3 from, int32_t spent) {
    Fly(from, "-" + std::to_string(spent));
}

void CoinFlyOut::LaunchEarned(Vec3 from, int32_t earned) {
    Fly(from, "+" + std::to_string(earned));
}

void CoinFlyOut::Fly(Vec3 from, std::string text) {
    GameObject* flyer = coin.get();
    const GameObject* to = counter.get();
    if (!flyer || !to) return;
    if (Text* label = price.get()) label->text = std::move(text);
    // Tweens left from an earlier flight would go on moving and shrinking the coin after it is put
    // back at its start.
    Tween::Stop(*flyer);
    flyer->transform().SetPosition(from);
    flyer->transform().SetLocalScale({1, 1, 1});
    flyer->SetActive(true);
    const Vec3 target = to->transform().position();
    const double time = flightTime > 0 ? flightTime : 0.01;
    Tween::MoveTo(*flyer, TweenArgs()
                              .Set("x", static_cast<double>(target.x))
                              .Set("y", static_cast<double>(target.y))
                              .Set("time", time)
                              .Set("easeType", "easeInQuad"));
    Tween::ScaleTo(*flyer, TweenArgs()
                               .Set("x", 0.5)
                               .Set("y", 0.5)
                               .Set("z", 1)
                               .Set("time", time)
                               .Set("easeType", "easeInQuad"));
    flying_ = true;
    StartCoroutine(Land(++launches_));
}

// With a flight time of 0.6, launches at 0 s and 0.3 s make Land(1) wake at 0.6 s, find launches_
// at 2 and leave the coin showing; Land(2) hides it at 0.9 s.
Routine CoinFlyOut::Land(int flight) {
    co_await Wait(flightTime > 0 ? flightTime : 0.01);
    if (flight != launches_) co_return;  // a later purchase took the coin over
    flying_ = false;
    if (GameObject* flyer = coin.get()) flyer->SetActive(false);
}

}  // namespace henna::game
