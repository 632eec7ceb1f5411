#include "engine/input/PointerRouter.h"

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace henna {
namespace {

bool Hittable(const GameObject& o, Vec2 p) {
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        Component* c = o.component(i);
        if (!c->enabled()) continue;
        if (auto* col = dynamic_cast<BoxCollider2D*>(c)) {
            if (col->worldRect().Contains(p)) return true;
        } else if (auto* img = dynamic_cast<Image*>(c)) {
            if (img->raycastTarget && o.transform().worldRect().Contains(p)) return true;
        }
    }
    return false;
}

void Visit(GameObject& o, Vec2 p, std::optional<Rect> clip, GameObject*& hit) {
    if (!o.activeInHierarchy() || o.destroyPending()) return;
    if (clip && !clip->Contains(p)) return;
    if (Hittable(o, p)) hit = &o;
    if (auto* scroll = o.GetComponent<ScrollRect>(); scroll && scroll->enabled()) {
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

template <class F>
void ForEachEnabled(GameObject& o, F&& f) {
    const ObjectId id = o.id();
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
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
    auto events = std::move(queue_);
    queue_.clear();
    for (const auto& e : events)
        Dispatch(e);
}

GameObject* PointerRouter::HitTest(Vec2 world) const {
    GameObject* hit = nullptr;
    for (std::size_t i = 0; i < world_.rootCount(); ++i)
        Visit(*world_.root(i), world, {}, hit);
    return hit;
}

GameObject* PointerRouter::pressed() const {
    return static_cast<GameObject*>(Object::Resolve(pressed_));
}

void PointerRouter::Dispatch(const PointerInput& input) {
    if (listener_) listener_(input);
    position_ = input.screen;
    PointerEvent event;
    event.screen = input.screen;
    event.world = world_.camera().ScreenToWorldPoint({input.screen.x, input.screen.y, 0}).xy();
    event.pointerId = input.pointerId;
    switch (input.kind) {
        case PointerKind::Down: {
            if (down_) {
                // A second press without a release: finish the first one cleanly.
                Dispatch({PointerKind::Up, input.screen, input.pointerId});
                position_ = input.screen;
            }
            down_ = true;
            GameObject* target = HitTest(event.world);
            pressed_ = target ? target->id() : ObjectId{};
            dragHandler_ = {};
            if (target) {
                if (Component* h = FindDragHandler(target); h && &h->gameObject() != target)
                    dragHandler_ = h->id();
                ForEachEnabled(*target, [&](Component& c) { c.OnPointerDown(event); });
                if (auto* h = static_cast<Component*>(Object::Resolve(dragHandler_))) {
                    if (h->isActiveAndEnabled()) h->OnPointerDown(event);
                }
            }
            break;
        }
        case PointerKind::Move: {
            if (!down_) break;
            if (GameObject* target = pressed()) {
                ForEachEnabled(*target, [&](Component& c) { c.OnPointerDrag(event); });
            }
            if (auto* h = static_cast<Component*>(Object::Resolve(dragHandler_))) {
                if (h->isActiveAndEnabled()) h->OnPointerDrag(event);
            }
            break;
        }
        case PointerKind::Up:
        case PointerKind::Cancel: {
            if (!down_) break;
            down_ = false;
            if (GameObject* target = pressed()) {
                ForEachEnabled(*target, [&](Component& c) { c.OnPointerUp(event); });
            }
            if (auto* h = static_cast<Component*>(Object::Resolve(dragHandler_))) {
                if (h->isActiveAndEnabled()) h->OnPointerUp(event);
            }
            pressed_ = {};
            dragHandler_ = {};
            break;
        }
    }
}

Vec2 Input::mousePosition() {
    World* w = World::Current();
    return w ? w->pointer().position() : Vec2{};
}

bool Input::isPointerDown() {
    World* w = World::Current();
    return w && w->pointer().isDown();
}

}  // namespace henna
