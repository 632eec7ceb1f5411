// ScrollRect: a viewport that clips its children and scrolls its content when dragged.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace henna {

class ScrollRect final : public Component {
  public:
    Ref<GameObject> content;  ///< moved by drags; defaults to the first child
    bool horizontal = true;
    bool vertical = false;

    template <class V>
    void visit(V& v) {
        v("content", content);
        v("horizontal", horizontal);
        v("vertical", vertical);
    }

    [[nodiscard]] bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;

    /// Moves the content by `delta` points, kept so the content still covers the viewport.
    void ScrollBy(Vec2 delta);

  private:
    [[nodiscard]] GameObject* contentObject() const;
    Vec2 last_{};
};

}  // namespace henna
