// Button: calls its listeners when pressed and released over it.
//
// Listeners come from the scene file (`onClick`) and from code (`AddListener`). A press that
// turns into a drag (a scroll) is not a click. While not interactable nothing is called.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/PersistentCall.h"
#include "engine/ui/Image.h"

namespace henna {

class Button final : public Component {
  public:
    bool interactable = true;
    Ref<Image> targetGraphic;             ///< the button's own image (found on its object if unset)
    std::vector<PersistentCall> onClick;  ///< bound in the scene file

    template <class V>
    void visit(V& v) {
        v("interactable", interactable);
        v("targetGraphic", targetGraphic);
        v("onClick", onClick);
    }

    /// Adds a press listener at run time (after the scene's own ones).
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    /// Runs the scene's calls and then the run-time listeners, as a click does.
    void Click();
    /// The image that shows the button: targetGraphic, else the Image on this object.
    [[nodiscard]] Image* image() const;
    /// Number of clicks so far (tests and the bot read it).
    [[nodiscard]] int clickCount() const { return clicks_; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

  private:
    std::vector<std::function<void()>> listeners_;
    Vec2 pressWorld_{};
    bool pressed_ = false;
    bool dragged_ = false;
    int clicks_ = 0;
};

}  // namespace henna
