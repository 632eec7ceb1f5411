// GameObject: a named node of the scene tree with a transform and components.
//
// A parent owns its children; its tree (ObjectTree.h) owns the roots. Destroying is deferred to
// the end of the frame. An object is active in the hierarchy when it and all its parents are
// active.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace henna {

class Component;
class ObjectTree;
class World;

/// How the frame calls a component's Update: straight to its type's own, with no look at the
/// component's virtual table (a frame makes thousands of these calls). nullptr: the type keeps
/// Component's empty Update and the frame need not call it.
using UpdateCall = void (*)(Component&);

/// The component as a T, or nullptr. A final T has no subclasses, so its dynamic type says it
/// all: comparing it is many times cheaper than a cast through the hierarchy, and lookups run
/// for every object of a scene, every frame (hit tests, the player bot).
template <class T, class C>
T* ComponentAs(C* c) {
    if constexpr (std::is_final_v<T>) {
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

namespace detail {
/// False when T is known to keep Component's empty Update; true when T (or a class between)
/// declares its own, and when that declaration cannot be seen from here.
template <class T>
constexpr bool OverridesUpdate() {
    if constexpr (requires { &T::Update; })
        return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    else
        return true;
}
/// Calls the Update of a component made as a T (defined in Component.h).
template <class T>
void CallUpdate(Component& component);
template <class T>
constexpr UpdateCall UpdateCallOf() {
    if constexpr (OverridesUpdate<T>())
        return &CallUpdate<T>;
    else
        return nullptr;
}
}  // namespace detail

class GameObject final : public Object {
  public:
    GameObject(ObjectTree& tree, std::string name);
    ~GameObject() override;

    /// Creates an object in the current world, under `parent` (or as a root), active.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    /// The tree this object lives in.
    [[nodiscard]] ObjectTree& tree() const { return tree_; }
    /// The world of that tree (include engine/world/World.h to use it).
    [[nodiscard]] World& world() const;
    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }

    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates; components below get OnEnable/OnDisable as their state changes.
    void SetActive(bool active);

    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] std::size_t childCount() const { return children_.size(); }
    [[nodiscard]] GameObject* child(std::size_t i) const { return children_[i].get(); }
    /// Moves this object under `newParent` (nullptr: a root), keeping its local transform.
    void SetParent(GameObject* newParent);
    /// Finds a descendant by a relative path "A/B/C"; nullptr when absent.
    [[nodiscard]] GameObject* Find(std::string_view relativePath) const;
    /// "/Root/Child/Name": the path scene files use to name this object.
    [[nodiscard]] std::string Path() const;

    /// Kept across scene loads.
    [[nodiscard]] bool keptAcrossLoads() const;
    /// True once Destroy was called on this object or an ancestor.
    [[nodiscard]] bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned), typeid(T), detail::UpdateCallOf<T>());
        return raw;
    }
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get())) return t;
        }
        return nullptr;
    }
    /// Every T on this object itself, in component order (an object may carry several
    /// colliders, say), appended to `out`.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        }
    }
    /// First T on this object or any descendant (depth first), optionally skipping inactive ones.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& c : children_) {
            if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        }
        for (const auto& c : children_)
            c->GetComponentsInChildren<T>(out, includeInactive);
    }
    [[nodiscard]] std::size_t componentCount() const { return components_.size(); }
    [[nodiscard]] Component* component(std::size_t i) const { return components_[i].get(); }

  private:
    friend class ObjectTree;
    friend class SceneManagerState;
    void AttachComponent(std::unique_ptr<Component> component, const std::type_info& type,
                         UpdateCall update);

    ObjectTree& tree_;
    Transform transform_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool keptAcrossLoads_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace henna
