// QuitOnly: keeps its object (and so everything under it) hidden where the game cannot be quit
// from inside, as in a browser page, which the player leaves through the browser.
//
// Put it on a holder of the exit button rather than on the button itself: whatever shows the
// button later (a pop-in) then cannot bring it back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/Platform.h"

namespace henna {

class QuitOnly final : public Component {
  public:
    template <class V>
    void visit(V& /*v*/) {}

    void Awake() override {
        if (!Platform::QuitAvailable()) gameObject().SetActive(false);
    }
};

}  // namespace henna
