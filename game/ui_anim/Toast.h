// Toast: a short message that shows for a moment and goes by itself ("+500 coins").
//
//   {"name": "Toasts", "components": [{"type": "Toast", "panel": "/Canvas/Toast",
//     "text": "/Canvas/Toast/Text", "seconds": 2.0}]}
//
// The component sits on an object that stays shown; the panel is what shows and hides. A
// message while another shows replaces it and shows for the whole time again. Its time is
// real time, so a message shown as the game stands still still goes.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace henna::game {

class Toast final : public Component {
  public:
    Ref<GameObject> panel;  ///< shown with the message, hidden after `seconds`
    Ref<Text> text;         ///< where the message goes
    float seconds = 2.0f;   ///< real seconds a message shows

    template <class V>
    void visit(V& v) {
        v("panel", panel);
        v("text", text);
        v("seconds", seconds);
    }

    /// Shows `message` on the panel for `seconds`.
    void Show(std::string message);
    /// True while a message shows.
    [[nodiscard]] bool showing() const;

  private:
    Routine HideLater(int shown);
    int shows_ = 0;  // numbers the messages: only the latest one hides the panel
};

}  // namespace henna::game
