#include "app/autoplay/SceneView.h"

#include <algorithm>
#include <utility>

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

// Where an object comes in drawing order: its root's place among the roots, then its place
// among its parent's children, down to itself.
std::vector<std::size_t> DrawingPlace(const World& world, const GameObject& object) {
    std::vector<std::size_t> place;
    for (const GameObject* o = &object; o; o = o->parent()) {
        const GameObject* parent = o->parent();
        const std::size_t siblings = parent ? parent->childCount() : world.rootCount();
        std::size_t i = 0;
        while (i < siblings && (parent ? parent->child(i) : world.root(i)) != o)
            ++i;
        place.push_back(i);
    }
    std::reverse(place.begin(), place.end());
    return place;
}

// The shown, interactable buttons that `wanted` picks, in drawing order. A button counts as its
// object's only when it is the object's first one (the one a look at the object finds).
template <class F>
std::vector<Button*> ShownButtons(World& world, F&& wanted) {
    std::vector<std::pair<std::vector<std::size_t>, Button*>> found;
    for (const Ref<Button>& ref : ComponentsOfType<Button>(world)) {
        Button* button = ref.get();
        if (!button || !button->isActiveAndEnabled() || !button->interactable) continue;
        const GameObject& o = button->gameObject();
        if (o.destroyPending() || !wanted(*button) || o.GetComponent<Button>() != button) continue;
        found.emplace_back(DrawingPlace(world, o), button);
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Button*> buttons;
    for (const auto& [place, button] : found)
        buttons.push_back(button);
    return buttons;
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
