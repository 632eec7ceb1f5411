/*
 * Turns pointer events into button clicks and content scrolling. A button remembers where the
 * press began and runs Click on a release inside its rectangle, unless the pointer strayed too
 * far. A scroll view moves its content by the step since the last event, so a press has to come
 * first to set the starting point.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace henna {
namespace {
// Moving further than this between press and release makes the press a drag, not a click.
constexpr float kClickSlop = 24.0f;
}  // namespace

void Button::Click() {
    if (!interactable) return;
    ++clicks_;
    // Any call may destroy this button, so its id is kept in a local and resolved after each one,
    // before a member is touched again.
    const ObjectId self = id();
    for (std::size_t i = 0; i < onClick.size(); ++i) {
        if (onClick[i].invoke) onClick[i].invoke();
        if (!Object::Resolve(self)) return;
    }
    auto listeners = listeners_;  // a listener may add listeners
    for (auto& l : listeners) {
        l();
        if (!Object::Resolve(self)) return;
    }
}

Image* Button::image() const {
    if (Image* i = targetGraphic.get()) return i;
    return gameObject().GetComponent<Image>();
}

void Button::OnPointerDown(const PointerEvent& e) {
    pressed_ = true;
    dragged_ = false;
    pressWorld_ = e.world;
}

void Button::OnPointerDrag(const PointerEvent& e) {
    if (!pressed_) return;
    const Vec2 d = e.world - pressWorld_;
    // Once set, this holds until the next press: coming back to the starting point doesn't make it
    // a click again.
    if (std::hypot(d.x, d.y) > kClickSlop) dragged_ = true;
}

void Button::OnPointerUp(const PointerEvent& e) {
    if (!pressed_) return;
    pressed_ = false;
    if (dragged_ || !interactable) return;
    if (transform().worldRect().Contains(e.world)) Click();
}

GameObject* ScrollRect::contentObject() const {
    if (GameObject* c = content.get()) return c;
    return gameObject().childCount() > 0 ? gameObject().child(0) : nullptr;
}

void ScrollRect::OnPointerDown(const PointerEvent& e) {
    last_ = e.world;
}

void ScrollRect::OnPointerDrag(const PointerEvent& e) {
    ScrollBy(e.world - last_);
    last_ = e.world;
}

void ScrollRect::ScrollBy(Vec2 delta) {
    GameObject* c = contentObject();
    if (!c) return;
    Transform& t = c->transform();
    Vec3 p = t.localPosition();
    const Vec2 view = transform().size();
    const Vec2 size = t.size();
    auto clampAxis = [](float pos, float viewLen, float contentLen) {
        // The content's centre may move so that its edges never come inside the viewport.
        const float slack = std::max(0.0f, (contentLen - viewLen) * 0.5f);
        return std::clamp(pos, -slack, slack);
    };
    if (horizontal) p.x = clampAxis(p.x + delta.x, view.x, size.x);
    if (vertical) p.y = clampAxis(p.y + delta.y, view.y, size.y);
    t.SetLocalPosition(p);
}

}  // namespace henna
