// SceneManager: loads scenes by name from assets/scenes/<Name>.json.
//
// A synchronous load takes effect at the end of the frame: every object not kept across loads
// is destroyed, the new scene is built (Awake/OnEnable run) and its components Start in the
// next frame. An asynchronous load reports progress 0 to 0.9 over several frames, then switches
// at the end of a frame and reports done. A name with no scene file, or a broken file, is
// logged as an error naming it, and the current scene keeps running.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"

namespace henna {

class World;
class GameObject;

/// Progress of one asynchronous load.
class AsyncOperation {
  public:
    [[nodiscard]] float progress() const { return progress_; }
    [[nodiscard]] bool isDone() const { return done_; }
    [[nodiscard]] const std::string& sceneName() const { return sceneName_; }

  private:
    friend class SceneManagerState;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    int framesLeft_ = 0;
};

/// Handle of an asynchronous load; `co_await` it to wait until the load is done.
class AsyncLoad {
  public:
    AsyncLoad() = default;
    explicit AsyncLoad(std::shared_ptr<AsyncOperation> op) : op_(std::move(op)) {}
    [[nodiscard]] float progress() const { return op_ ? op_->progress() : 1.0f; }
    [[nodiscard]] bool isDone() const { return !op_ || op_->isDone(); }

    [[nodiscard]] bool await_ready() const noexcept { return isDone(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitKind::Operation, 0.0, op_, {}};
    }
    void await_resume() const noexcept {}

  private:
    std::shared_ptr<AsyncOperation> op_;
};

/// The scene state of one world.
class SceneManagerState {
  public:
    explicit SceneManagerState(World& world) : world_(world) {}

    void RequestLoad(std::string name);
    AsyncLoad RequestLoadAsync(std::string name);
    /// Runs at the end of every frame: advances asynchronous loads and switches scenes.
    void EndOfFrame();
    /// Loads a scene at once (start of the game, tests); returns false when it failed.
    bool LoadNow(const std::string& name);

    [[nodiscard]] const std::string& activeScene() const { return active_; }
    /// Every scene name that was switched to, in order (tests read it).
    [[nodiscard]] const std::vector<std::string>& history() const { return history_; }

  private:
    bool Switch(const std::string& name);

    World& world_;
    std::string active_;
    std::optional<std::string> pending_;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
    std::vector<std::string> history_;
};

/// Static facade over the current world's scene loader.
class SceneManager {
  public:
    /// Loads the named scene at the end of this frame.
    static void LoadScene(std::string_view name);
    /// Starts an asynchronous load of the named scene.
    static AsyncLoad LoadSceneAsync(std::string_view name);
    /// Name of the scene running now ("" before the first load).
    [[nodiscard]] static std::string ActiveSceneName();
    /// Keeps the object's root across scene loads.
    static void DontDestroyOnLoad(GameObject* object);
};

}  // namespace henna
