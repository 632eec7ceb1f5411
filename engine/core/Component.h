// Component: behaviour attached to a GameObject.
//
// Lifecycle, as its object tree runs it (ObjectTree.h):
//   Awake      once, when the object is first active in the hierarchy (after configuration);
//   OnEnable   each time the component becomes enabled and active;
//   Start      once, before its first Update (in the frame after it was created);
//   Update     every frame while enabled and active; then the timed routines are resumed;
//   OnDisable  when it stops being enabled and active (also before destruction);
//   OnDestroy  once, at the end of the frame in which it or its object was destroyed.
// Pointer and contact hooks run only while the component is enabled and active.
// OnLanguageChanged runs on every component, active or not, when the game's language changes.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace henna {

class Collider2D;

/// A pointer event as components receive it.
struct PointerEvent {
    Vec2 screen;  ///< pointer position in screen pixels
    Vec2 world;   ///< the same point on the canvas (main camera conversion)
    int pointerId = 0;
};

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    [[nodiscard]] Transform& transform() const { return owner_->transform(); }
    /// The tree its object lives in: its clocks, routines and the other objects.
    [[nodiscard]] ObjectTree& tree() const { return owner_->tree(); }
    /// The world of that tree (include engine/world/World.h to use it).
    [[nodiscard]] World& world() const { return owner_->world(); }
    /// The registered type name ("Image", "GirlSpa" ...).
    [[nodiscard]] std::string_view typeName() const { return typeName_; }

    [[nodiscard]] bool enabled() const { return enabled_; }
    /// Enables or disables the component; OnEnable/OnDisable follow while the object is active.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const {
        return enabled_ && owner_->activeInHierarchy();
    }

    /// Starts a timed routine owned by this component; it runs at once up to its first wait.
    void StartCoroutine(Routine routine);
    /// Ends every routine this component started.
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// True when this component wants the drags of presses that land on its object.
    [[nodiscard]] virtual bool HandlesDrag() const { return false; }
    /// Called once when an overlap between a trigger and another collider begins.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    /// Called when the player picks another language, on hidden objects too: a component
    /// that writes texts in code writes them again, so a panel shown later is right too.
    virtual void OnLanguageChanged() {}

  private:
    friend class GameObject;
    friend class ObjectTree;
    friend class UpdateList;
    static constexpr std::uint32_t kNotListed = UINT32_MAX;
    GameObject* owner_ = nullptr;
    std::string_view typeName_ = "Component";
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    bool leavingList_ = false;     // being taken out of the tree's list, just before it is freed
    UpdateCall update_ = nullptr;  // how the frame calls Update; nullptr: it keeps the empty one
    std::uint32_t updateSlot_ = kNotListed;  // its entry in the tree's update list
    std::uint64_t serial_ = 0;               // its place in the order components were added
};

namespace detail {
template <class T>
void CallUpdate(Component& component) {
    // The component was made as a T, so T's Update is the one a virtual call would reach. An
    // Update T keeps out of reach (private, protected) is called through the virtual table.
    if constexpr (requires(T & t) { t.T::Update(); })
        static_cast<T&>(component).T::Update();
    else
        component.Update();
}
}  // namespace detail

}  // namespace henna
