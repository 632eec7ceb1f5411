// ToolTapToggle: the "Tap to use tools" switch of the main menu's settings.
//
// Shows whether a tapped makeover tool goes to work by itself (ToolTap) and flips it when
// pressed; the choice is kept in the preference store, so it holds across runs.
//
//   Button -> ToolTapToggle.Toggle   onMark shown while on, offMark while off
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace henna::game {

class ToolTapToggle final : public Component {
  public:
    Ref<GameObject> onMark;   ///< shown while tapping is on
    Ref<GameObject> offMark;  ///< shown while it is off

    template <class V>
    void visit(V& v) {
        v("onMark", onMark);
        v("offMark", offMark);
    }

    void OnEnable() override;
    /// Switches tapping on or off, remembers it and shows the new state.
    void Toggle();

  private:
    void Show();
};

}  // namespace henna::game
