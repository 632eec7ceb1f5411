// SceneView: how the player bot sees a scene. Read-only questions about what is shown and
// where a press would land; nothing here changes the world.
//
// Buttons are recognised by the operation their scene file binds them to ("Next", "PlayBtn",
// "Yes" ...), so a scene stays playable by the bot as long as its buttons keep those bindings.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world/World.h"

namespace henna {
class Button;
class ScrollRect;
}  // namespace henna

namespace henna::autoplay {

/// True when `object` exists, is active in the hierarchy and is not being destroyed.
[[nodiscard]] bool Shown(const GameObject* object);
/// True when `object` is `ancestor` or lies below it.
[[nodiscard]] bool IsWithin(const GameObject* object, const GameObject* ancestor);

/// A canvas point where a press would land on `target` or on something inside it, or nothing
/// when it is hidden, covered or scrolled out of view. The centre is tried first.
[[nodiscard]] std::optional<Vec2> PressPoint(World& world, const GameObject& target);

/// Shown buttons whose scene-file calls include `method` (on a component of type `component`
/// when one is named), in drawing order.
[[nodiscard]] std::vector<Button*> ButtonsCalling(World& world, std::string_view method,
                                                  std::string_view component = {});
/// The first button calling `method` that a press would reach now, or nullptr.
[[nodiscard]] Button* PressableButtonCalling(World& world, std::string_view method,
                                             std::string_view component = {});
/// Shown buttons with a scene-file call that shows or hides `target` (GameObject.SetActive).
[[nodiscard]] std::vector<Button*> ButtonsShowing(World& world, const GameObject& target);

/// The first live component registered under `typeName`, or nullptr.
[[nodiscard]] Component* FindComponentNamed(World& world, std::string_view typeName);

/// The scroll view at or above `object`, or nullptr.
[[nodiscard]] ScrollRect* ViewportOf(const GameObject& object);

/// Every component of type T (registered or derived) in the order they were added, as weak
/// handles (a destroyed one reads as empty). The bot asks every frame, so the list is
/// remembered and made again only once a component has been added (a scene loaded, a panel
/// made from its template): new ones come last, so the order of the rest stands.
template <class T>
[[nodiscard]] const std::vector<Ref<T>>& ComponentsOfType(World& world) {
    // The stamp never repeats, even in a new world made where an old one was.
    static const World* madeIn = nullptr;
    static std::uint64_t madeAt = 0;
    static std::vector<Ref<T>> found;
    if (madeIn != &world || madeAt != world.componentStamp()) {
        found.clear();
        for (Component* c : world.components()) {
            if (auto* t = ComponentAs<T>(c)) found.emplace_back(t);
        }
        madeIn = &world;
        madeAt = world.componentStamp();
    }
    return found;
}

/// The first live component of type T (registered or derived), or nullptr.
template <class T>
[[nodiscard]] T* FindComponent(World& world) {
    for (const Ref<T>& ref : ComponentsOfType<T>(world)) {
        if (T* t = ref.get(); t && !t->gameObject().destroyPending()) return t;
    }
    return nullptr;
}

}  // namespace henna::autoplay
