/*
 * Mouse state is one flag and a position; fingers are entries in touches_, searched linearly. A
 * down creates state, a move refreshes it and an up drops it, while a move or up with no matching
 * down changes nothing. ReleaseAll turns whatever remains into Up events, mouse first.
 */
#include "engine/input/WindowPointers.h"

#include <algorithm>

#include "engine/input/PointerRouter.h"

namespace henna {

void WindowPointers::MouseDown(Vec2 at) {
    mouseDown_ = true;
    mouseLast_ = at;
}

bool WindowPointers::MouseMoved(Vec2 at) {
    if (!mouseDown_) return false;
    mouseLast_ = at;
    return true;
}

bool WindowPointers::MouseUp(Vec2 at) {
    if (!mouseDown_) return false;
    mouseDown_ = false;
    mouseLast_ = at;
    return true;
}

// The result points into the vector's storage, so it must not be kept past the next push_back or
// erase.
WindowPointers::Touch* WindowPointers::Find(int64_t finger) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [finger](const Touch& t) { return t.finger == finger; });
    return it == touches_.end() ? nullptr : &*it;
}

int WindowPointers::FingerDown(int64_t finger, Vec2 at) {
    if (Touch* t = Find(finger)) {
        t->last = at;
        return t->pointerId;
    }
    // With ids 1 and 3 held, this passes over 1 and stops at 2.
    int id = kMouse + 1;
    while (std::any_of(touches_.begin(), touches_.end(),
                       [id](const Touch& t) { return t.pointerId == id; }))
        ++id;
    touches_.push_back({finger, id, at});
    return id;
}

std::optional<int> WindowPointers::FingerMoved(int64_t finger, Vec2 at) {
    Touch* t = Find(finger);
    if (!t) return std::nullopt;
    t->last = at;
    return t->pointerId;
}

std::optional<int> WindowPointers::FingerUp(int64_t finger) {
    Touch* t = Find(finger);
    if (!t) return std::nullopt;
    // Read before the erase, which shifts later entries or leaves t past the end.
    const int id = t->pointerId;
    touches_.erase(touches_.begin() + (t - touches_.data()));
    return id;
}

void WindowPointers::ReleaseAll(PointerRouter& router) {
    if (mouseDown_) router.Push(PointerKind::Up, mouseLast_, kMouse);
    mouseDown_ = false;
    for (const Touch& t : touches_)
        router.Push(PointerKind::Up, t.last, t.pointerId);
    touches_.clear();
}

}  // namespace henna
