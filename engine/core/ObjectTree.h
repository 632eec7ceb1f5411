// ObjectTree: the objects of a running game, their components' lifecycle and timed routines,
// and the clocks they run on.
//
// The tree owns the roots; a parent owns its children. It runs the lifecycle of Component.h:
// Awake and OnEnable as objects become active, Start before a component's first Update, the
// Update pass, its components' routines, and the destroys deferred to the end of the frame.
// It does not run a frame by itself: the world (engine/world/World.h) is the tree the game
// runs in, adds input, contacts, tweens and scenes, and calls the passes below in its frame's
// order. Every object and component knows its tree, and through it that world.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/StartQueue.h"
#include "engine/core/UpdateList.h"
#include "engine/services/Time.h"

namespace henna {

class Component;
class World;

class ObjectTree {
  public:
    /// The tree of `world`, which is built on it (World derives from ObjectTree): the tree only
    /// keeps it to hand on to the game, through world().
    explicit ObjectTree(World& world);
    virtual ~ObjectTree();
    ObjectTree(const ObjectTree&) = delete;
    ObjectTree& operator=(const ObjectTree&) = delete;

    /// The world this tree belongs to (include engine/world/World.h to use it).
    [[nodiscard]] World& world() const { return world_; }

    // ---- objects -----------------------------------------------------------
    /// Creates an active object under `parent` (nullptr: a root, drawn above earlier roots).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    /// Destroys the object and its subtree at the end of the frame.
    void Destroy(GameObject* object);
    /// Destroys one component at the end of the frame.
    void Destroy(Component* component);
    /// Marks a root object (or the root above it) to survive scene loads.
    void DontDestroyOnLoad(GameObject* object);
    [[nodiscard]] std::size_t rootCount() const { return roots_.size(); }
    [[nodiscard]] GameObject* root(std::size_t i) const { return roots_[i].get(); }
    /// Finds an object by its path "/Root/Child"; nullptr when absent.
    [[nodiscard]] GameObject* FindByPath(std::string_view path) const;
    /// Visits every object in drawing order (roots in order, parents before children).
    void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const;
    /// Every live component, in creation order.
    [[nodiscard]] const std::vector<Component*>& components() const { return components_; }
    /// Changes whenever a component is added and is never the same in two trees, so a
    /// remembered lookup can tell whether a newcomer may have joined since.
    [[nodiscard]] std::uint64_t componentStamp() const { return componentStamp_; }

    // ---- clocks and routines -----------------------------------------------
    [[nodiscard]] TimeState& time() { return time_; }
    [[nodiscard]] const TimeState& time() const { return time_; }
    [[nodiscard]] RoutineScheduler& routines() { return *routines_; }

    // ---- building ----------------------------------------------------------
    /// Holds lifecycle calls back while a scene is being built; `ResumeLifecycle` replays them.
    void SuspendLifecycle() { ++lifecycleSuspended_; }
    void ResumeLifecycle(const std::vector<GameObject*>& builtRoots);
    /// Destroys an object and its subtree now, with its callbacks (scene switches, failed builds).
    void DestroyImmediate(GameObject* object);

  protected:
    // The passes of a frame, in the order the world runs them (with its own steps between).
    /// Starts the components waiting for their Start.
    void RunStarts();
    /// Calls Update on every started, enabled and active component.
    void RunUpdates();
    /// Resumes the routines whose wait is over.
    void ResumeRoutines() { routines_->ResumeReady(); }
    /// Destroys what was destroyed during the frame, and what that destroyed in turn.
    void FlushDestroys();

    /// Destroys every object with its callbacks, then every routine (the world's destructor,
    /// while its own parts are still there for the callbacks).
    void DestroyEverything();

    /// Told when a component joins the tree (before its Awake) and when components leave it
    /// (after their OnDestroy), so the world's parts can keep lists of the kinds they serve.
    virtual void ComponentAdded(Component& /*component*/) {}
    virtual void ComponentsRemoved(const std::vector<Component*>& /*removed*/) {}

  private:
    friend class GameObject;
    friend class Component;
    friend class SceneManagerState;

    void OnComponentAttached(Component& component);
    void UpdateActiveState(GameObject& object);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    /// Every write of an object's activeInHierarchy_ goes through here, so its components'
    /// update flags follow.
    void SetActiveInHierarchy(GameObject& object, bool active);
    /// Sets the component's flag in the update list from its state (after any change of it).
    void RefreshUpdate(Component& component);
    void TearDown(GameObject& object, std::vector<Component*>& removed);
    void TearDownComponent(Component& component);
    void RemoveFromComponentList(const std::vector<Component*>& removed);
    std::unique_ptr<GameObject> Detach(GameObject& object);

    World& world_;
    TimeState time_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    UpdateList updates_;
    StartQueue starts_;
    std::uint64_t nextSerial_ = 0;
    std::uint64_t componentStamp_ = 0;
    std::vector<ObjectId> destroyQueue_;
    std::vector<ObjectId> componentDestroyQueue_;
    int lifecycleSuspended_ = 0;
    std::unique_ptr<RoutineScheduler> routines_;
};

}  // namespace henna
