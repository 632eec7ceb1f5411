// CoinsAdder: shows the coin balance and pays a bonus in a short count-up.
//
// A caller sets `addCoins` and then `addNow`; at its next frame the counter starts counting:
// the balance grows step by step with a coin sound and animation, and the record is saved.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Text.h"

namespace henna::game {

class CoinsAdder final : public Component {
public:
    Ref<Text> coins;               ///< shows the counter
    Ref<AudioSource> coinSound;    ///< plays while counting
    Ref<GameObject> coinsAnim;     ///< shown while counting
    int32_t doItrations = 10;
    int32_t totalCoins = 0;
    int32_t addCoins = 0;
    bool addNow = false;
    bool resetNow = false;

    template <class V>
    void visit(V& v) {
        v("coins", coins);
        v("coinSound", coinSound);
        v("coinsAnim", coinsAnim);
        v("doItrations", doItrations);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ResetVlaues();
    Routine CoinsAddition();
};

}  // namespace henna::game
