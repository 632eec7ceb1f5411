#include "app/autoplay/SceneView.h"

#include "engine/input/PointerRouter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace henna::autoplay {

bool Shown(const GameObject* object) {
    return object && object->activeInHierarchy() && !object->destroyPending();
}

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (; object; object = object->parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

std::optional<Vec2> PressPoint(World& world, const GameObject& target) {
    if (!Shown(&target)) return std::nullopt;
    const Rect rect = target.transform().worldRect();
    // The centre first, then a grid over the rectangle kept a little inside its edges, so a
    // partly covered or partly scrolled-in object is still found.
    static constexpr float kSpots[] = {0.5f, 0.2f, 0.8f, 0.35f, 0.65f};
    for (float fy : kSpots) {
        for (float fx : kSpots) {
            const Vec2 p{rect.left() + rect.size.x * fx, rect.top() + rect.size.y * fy};
            if (IsWithin(world.pointer().HitTest(p), &target)) return p;
        }
    }
    return std::nullopt;
}

namespace {

template <class F>
std::vector<Button*> ShownButtons(World& world, F&& wanted) {
    std::vector<Button*> found;
    world.ForEachObject(
        [&](GameObject& o) {
            if (o.destroyPending()) return;
            if (auto* button = o.GetComponent<Button>();
                button && button->isActiveAndEnabled() && button->interactable && wanted(*button))
                found.push_back(button);
        },
        /*includeInactive=*/false);
    return found;
}

}  // namespace

std::vector<Button*> ButtonsCalling(World& world, std::string_view method,
                                    std::string_view component) {
    return ShownButtons(world, [&](const Button& b) {
        for (const PersistentCall& call : b.onClick) {
            if (call.method == method && (component.empty() || call.component == component))
                return true;
        }
        return false;
    });
}

Button* PressableButtonCalling(World& world, std::string_view method, std::string_view component) {
    for (Button* b : ButtonsCalling(world, method, component)) {
        if (PressPoint(world, b->gameObject())) return b;
    }
    return nullptr;
}

std::vector<Button*> ButtonsShowing(World& world, const GameObject& target) {
    const std::string path = target.Path();
    return ShownButtons(world, [&](const Button& b) {
        if (IsWithin(&b.gameObject(), &target)) return false;
        for (const PersistentCall& call : b.onClick) {
            if (call.component == "GameObject" && call.method == "SetActive" && call.target == path)
                return true;
        }
        return false;
    });
}

Component* FindComponentNamed(World& world, std::string_view typeName) {
    for (Component* c : world.components()) {
        if (c->typeName() == typeName && !c->gameObject().destroyPending()) return c;
    }
    return nullptr;
}

ScrollRect* ViewportOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (auto* scroll = o->GetComponent<ScrollRect>(); scroll && scroll->enabled())
            return scroll;
    }
    return nullptr;
}

}  // namespace henna::autoplay
