// World: one running game. Owns the scene tree, the clocks, the timed routines, the scene
// loader, 2D contacts, pointer routing and the main camera, and runs the frame.
//
// Frame order: sample time -> Start pending components -> pointer and key events -> 2D contacts ->
// Update -> tweens -> timed routines -> end of frame (deferred destroys, scene switch).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/StartQueue.h"
#include "engine/core/Time.h"
#include "engine/core/UpdateList.h"

namespace henna {

class Component;
class RoutineScheduler;
class SceneManagerState;
class Physics2D;
class PointerRouter;
class Camera;
class AudioDevice;
class TweenRunner;
class KeyboardState;

/// Settings of a world; defaults suit tests and the headless game.
struct WorldConfig {
    std::filesystem::path assetDir;  ///< folder holding scenes/, prefabs/ ... (empty: built-in)
    Vec2 screenSize{540, 960};       ///< screen in pixels; the canvas is letterboxed into it
};

class World {
  public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world that static facades (Time, SceneManager ...) talk to; the newest one alive.
    [[nodiscard]] static World* Current();

    [[nodiscard]] const WorldConfig& config() const { return config_; }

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
    /// Changes whenever a component is added and is never the same in two worlds, so a
    /// remembered lookup can tell whether a newcomer may have joined since.
    [[nodiscard]] std::uint64_t componentStamp() const { return componentStamp_; }
    /// The live 2D colliders and rigid bodies (kept apart so physics does not scan everything).
    [[nodiscard]] const std::vector<Component*>& colliders() const { return colliders_; }
    [[nodiscard]] const std::vector<Component*>& rigidbodies() const { return rigidbodies_; }

    // ---- frame -------------------------------------------------------------
    /// Runs one frame that lasted `realDelta` seconds of real time.
    void Frame(double realDelta);
    [[nodiscard]] TimeState& time() { return time_; }
    [[nodiscard]] const TimeState& time() const { return time_; }

    // ---- subsystems --------------------------------------------------------
    [[nodiscard]] RoutineScheduler& routines() { return *routines_; }
    [[nodiscard]] SceneManagerState& scenes() { return *scenes_; }
    [[nodiscard]] Physics2D& physics() { return *physics_; }
    [[nodiscard]] PointerRouter& pointer() { return *pointer_; }
    [[nodiscard]] Camera& camera() { return *camera_; }
    [[nodiscard]] TweenRunner& tweens() { return *tweens_; }
    /// Keys held and pressed this frame (fed by the window backend; idle headless).
    [[nodiscard]] KeyboardState& keyboard() { return *keyboard_; }
    /// The sound output, or nullptr when the world runs silent (headless).
    [[nodiscard]] AudioDevice* audio() const { return audio_; }
    void SetAudioDevice(AudioDevice* device) { audio_ = device; }

    /// Holds lifecycle calls back while a scene is being built; `ResumeLifecycle` replays them.
    void SuspendLifecycle() { ++lifecycleSuspended_; }
    void ResumeLifecycle(const std::vector<GameObject*>& builtRoots);
    /// Destroys an object and its subtree now, with its callbacks (scene switches, failed builds).
    void DestroyImmediate(GameObject* object);

  private:
    friend class GameObject;
    friend class Component;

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
    void RunStarts();
    void RunUpdates();
    void FlushDestroys();
    void TearDown(GameObject& object, std::vector<Component*>& removed);
    void TearDownComponent(Component& component);
    void RemoveFromComponentList(const std::vector<Component*>& removed);
    std::unique_ptr<GameObject> Detach(GameObject& object);

    WorldConfig config_;
    TimeState time_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    std::vector<Component*> colliders_;
    std::vector<Component*> rigidbodies_;
    UpdateList updates_;
    StartQueue starts_;
    std::uint64_t nextSerial_ = 0;
    std::uint64_t componentStamp_ = 0;
    std::vector<ObjectId> destroyQueue_;
    std::vector<ObjectId> componentDestroyQueue_;
    int lifecycleSuspended_ = 0;
    World* previousCurrent_ = nullptr;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneManagerState> scenes_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<PointerRouter> pointer_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<TweenRunner> tweens_;
    std::unique_ptr<KeyboardState> keyboard_;
    AudioDevice* audio_ = nullptr;

    friend class SceneManagerState;
};

}  // namespace henna
