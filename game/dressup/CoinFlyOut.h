// CoinFlyOut: shows what a purchase cost, or what a video paid. A coin with the price on it
// leaves the item bought and flies to the coin counter, where it vanishes; coins won fly the
// same way with "+500" on them.
//
//   {"type": "CoinFlyOut", "coin": "/Canvas/FlyingCoin", "price": "/Canvas/FlyingCoin/Price/Text",
//    "counter": "/Canvas/TopBar/CoinDisplay", "flightTime": 0.6}
//
// The coin object is the scene's (hidden until a purchase); a second purchase while it flies
// starts it again from the new item. Every reference may be unset: nothing flies then.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace henna::game {

class CoinFlyOut final : public Component {
  public:
    Ref<GameObject> coin;     ///< what flies; shown only while it does
    Ref<Text> price;          ///< on the coin: the amount spent, as "-300"
    Ref<GameObject> counter;  ///< where it flies to
    float flightTime = 0.6f;  ///< seconds of game time

    template <class V>
    void visit(V& v) {
        v("coin", coin);
        v("price", price);
        v("counter", counter);
        v("flightTime", flightTime);
    }

    /// Sends the coin from `from` (a world point, the item's centre) with `spent` on it.
    void Launch(Vec3 from, int32_t spent);
    /// Sends the coin from `from` with the coins `earned` on it ("+500").
    void LaunchEarned(Vec3 from, int32_t earned);
    /// True while a coin is on its way.
    [[nodiscard]] bool flying() const { return flying_; }

  private:
    void Fly(Vec3 from, std::string label);
    Routine Land(int flight);

    int launches_ = 0;  // numbers the flights: only the latest one hides the coin on landing
    bool flying_ = false;
};

}  // namespace henna::game
