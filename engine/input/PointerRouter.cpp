/*
 * Queues pointer events and, when the queue is dispatched, turns them into calls on the components
 * they concern. A Down picks its target by hit test and records it in held_; later Moves and the
 * Up go by that record, not by a new hit test. Objects and components are kept as ids and resolved
 * at delivery, because a call may destroy them. While a pointer is down, its record also bars
 * other pointers from what it holds.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ObjectTree.h"
#include "engine/input/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/services/Current.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace henna {
namespace {

bool Hittable(const GameObject& o, Vec2 p) {
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        Component* c = o.component(i);
        if (!c->enabled()) continue;
        if (auto* col = ComponentAs<BoxCollider2D>(c)) {
            if (col->worldRect().Contains(p)) return true;
        } else if (auto* img = ComponentAs<Image>(c)) {
            if (img->raycastTarget && o.transform().worldRect().Contains(p)) return true;
        }
    }
    return false;
}

// Walks depth first, parents before children, and overwrites `hit` at each match, so the last one
// drawn wins. `clip` is a copy: a scroll view changes it for its own children and not for its
// siblings.
void Visit(GameObject& o, Vec2 p, std::optional<Rect> clip, GameObject*& hit) {
    if (!o.activeInHierarchy() || o.destroyPending()) return;
    if (clip && !clip->Contains(p)) return;
    if (Hittable(o, p)) hit = &o;
    if (auto* scroll = o.GetComponent<ScrollRect>(); scroll && scroll->enabled()) {
        // Replacing the outer clip loses nothing, since the point has already passed it above.
        clip = o.transform().worldRect();
        if (!clip->Contains(p)) return;
    }
    for (std::size_t i = 0; i < o.childCount(); ++i)
        Visit(*o.child(i), p, clip, hit);
}

Component* FindDragHandler(GameObject* o) {
    for (; o; o = o->parent()) {
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            Component* c = o->component(i);
            if (c->isActiveAndEnabled() && c->HandlesDrag()) return c;
        }
    }
    return nullptr;
}

bool Contains(const std::vector<ObjectId>& ids, ObjectId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

template <class F>
void ForEachEnabled(GameObject& o, F&& f) {
    const ObjectId id = o.id();
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        // A callback may destroy the object, so it is looked up again before its components are
        // touched.
        if (!Object::Resolve(id)) return;
        Component* c = o.component(i);
        if (c->isActiveAndEnabled()) f(*c);
    }
}

}  // namespace

void PointerRouter::Push(PointerKind kind, Vec2 screen, int pointerId) {
    queue_.push_back({kind, screen, pointerId});
}

void PointerRouter::DispatchQueued() {
    // Events pushed by a callback land in the emptied queue_ and wait for the next call, so the
    // loop works on a fixed list.
    auto events = std::move(queue_);
    queue_.clear();
    for (const auto& e : events)
        Dispatch(e);
}

GameObject* HitTest(const ObjectTree& objects, Vec2 world) {
    GameObject* hit = nullptr;
    for (std::size_t i = 0; i < objects.rootCount(); ++i)
        Visit(*objects.root(i), world, {}, hit);
    return hit;
}

GameObject* PointerRouter::HitTest(Vec2 world) const {
    return henna::HitTest(objects_, world);
}

const PointerRouter::Held* PointerRouter::Find(int pointerId) const {
    for (const Held& h : held_)
        if (h.pointerId == pointerId) return &h;
    return nullptr;
}

PointerRouter::Held* PointerRouter::Find(int pointerId) {
    for (Held& h : held_)
        if (h.pointerId == pointerId) return &h;
    return nullptr;
}

GameObject* PointerRouter::pressed(int pointerId) const {
    const Held* h = Find(pointerId);
    return h ? static_cast<GameObject*>(Object::Resolve(h->pressed)) : nullptr;
}

bool PointerRouter::HeldByAnother(const Component& c) const {
    for (const Held& other : held_) {
        if (other.dragHandler == c.id()) return true;
        // The other pointer holds the components of the object it pressed, except those it had to
        // pass by itself.
        if (other.pressed == c.gameObject().id() && !Contains(other.passedBy, c.id())) return true;
    }
    return false;
}

template <class Call>
void PointerRouter::Deliver(const Held& held, Call&& call) {
    if (auto* target = static_cast<GameObject*>(Object::Resolve(held.pressed))) {
        ForEachEnabled(*target, [&](Component& c) {
            if (!Contains(held.passedBy, c.id())) call(c);
        });
    }
    if (auto* h = static_cast<Component*>(Object::Resolve(held.dragHandler))) {
        if (h->isActiveAndEnabled()) call(*h);
    }
}

void PointerRouter::Press(const PointerInput& input, const PointerEvent& event) {
    Held held;
    held.pointerId = input.pointerId;
    GameObject* target = HitTest(event.world);
    // A press on an object another pointer holds goes nowhere: a second finger on a dragged
    // tool must neither grab it nor, on its release, drop it.
    bool targetHeld = false;
    for (const Held& other : held_)
        targetHeld = targetHeld || (target && other.pressed == target->id());
    // Otherwise `pressed` stays empty, yet the pointer is still recorded below: it counts as down,
    // and its moves and release reach nobody.
    if (target && !targetHeld) {
        held.pressed = target->id();
        // The object is free, but one of its components may be the drag handler of a press on a
        // child. With finger 1 dragging a list by one of its rows, finger 2 on the list's own
        // object passes that handler by and still reaches the other components.
        for (std::size_t i = 0; i < target->componentCount(); ++i) {
            Component* c = target->component(i);
            if (HeldByAnother(*c)) held.passedBy.push_back(c->id());
        }
        // A handler on the target itself is already reached through `pressed`; recording it here
        // too would call it twice per event.
        if (Component* h = FindDragHandler(target);
            h && &h->gameObject() != target && !HeldByAnother(*h))
            held.dragHandler = h->id();
    }
    held_.push_back(std::move(held));
    // The calls below work on a copy: what they do to the world must not depend on the list.
    const Held current = held_.back();
    if (!target || targetHeld) return;
    ForEachEnabled(*target, [&](Component& c) {
        if (!Contains(current.passedBy, c.id())) c.OnPointerDown(event);
    });
    // Resolved only after the calls above, which may have destroyed or disabled the handler.
    if (auto* h = static_cast<Component*>(Object::Resolve(current.dragHandler))) {
        if (h->isActiveAndEnabled()) h->OnPointerDown(event);
    }
}

void PointerRouter::Dispatch(const PointerInput& input) {
    if (listener_) listener_(input);
    // Set before the kind is looked at, so mousePosition also follows moves of a pointer that is
    // not down.
    position_ = input.screen;
    PointerEvent event;
    event.screen = input.screen;
    event.world = camera_.ScreenToWorldPoint({input.screen.x, input.screen.y, 0}).xy();
    event.pointerId = input.pointerId;
    switch (input.kind) {
        case PointerKind::Down: {
            // At the limit a new pointer gets no record, so its later moves and release find
            // nothing; one already down may still press again.
            if (!Find(input.pointerId) && held_.size() >= kMaxPointersDown) break;
            if (Find(input.pointerId)) {
                // A second press without a release: finish the first one cleanly.
                Dispatch({PointerKind::Up, input.screen, input.pointerId});
                position_ = input.screen;
            }
            Press(input, event);
            break;
        }
        case PointerKind::Move: {
            const Held* held = Find(input.pointerId);
            if (!held) break;
            // The calls get a copy, so a change to held_ during one of them cannot leave a
            // dangling reference.
            const Held current = *held;
            Deliver(current, [&](Component& c) { c.OnPointerDrag(event); });
            break;
        }
        case PointerKind::Up:
        case PointerKind::Cancel: {
            Held* held = Find(input.pointerId);
            if (!held) break;
            // Up before the calls: a component asking during its release sees the pointer up.
            const Held released = std::move(*held);
            // The index comes from the element's address, so the erase must happen before anything
            // else changes held_.
            held_.erase(held_.begin() + (held - held_.data()));
            Deliver(released, [&](Component& c) { c.OnPointerUp(event); });
            break;
        }
    }
}

Vec2 Input::mousePosition() {
    const PointerRouter* router = Current<PointerRouter>::Get();
    return router ? router->position() : Vec2{};
}

bool Input::isPointerDown() {
    const PointerRouter* router = Current<PointerRouter>::Get();
    return router && router->isDown();
}

}  // namespace henna
