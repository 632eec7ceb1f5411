// SceneManager: loads scenes by name from assets/scenes/<Name>.json.
//
// A synchronous load takes effect at the end of the frame: every object not kept across loads
// is destroyed, the new scene is built (Awake/OnEnable run) and its components Start in the
// next frame. An asynchronous load reports progress 0 to 0.9 over several frames, then switches
// at the end of a frame and reports done. A name with no scene file, or a broken file, is
// logged as an error naming it, and the current scene keeps running.
//
// A scene that will be loaded soon can be prepared first (Prepare: the game does it when a
// loading bar starts; an asynchronous load does it itself): its file is read and parsed on a
// worker, and a backend that draws decodes the scene's pictures there too (SetPreparer), so
// the frame that switches only builds the objects. A switch that comes before the preparation
// is done waits for what is left of it. A scene can also be read ahead (ReadAhead: a story
// scene reads the one it leads to as it starts): only its file is read and parsed, and the
// pictures wait for a Prepare. An asynchronous load in live play holds at 0.9 until
// its preparation is done (two seconds at most); runs that must play out the same every time
// (a pinned clock: headless runs, recordings, replays) switch at their fixed frame.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routines/Routine.h"
#include "engine/services/Background.h"

namespace henna {

class ObjectTree;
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
    int framesHeld_ = 0;  ///< frames waited at 0.9 for the scene's preparation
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
        // Checked once a frame like any condition; the check holds the operation alive.
        h.promise().wait = {WaitKind::Predicate, 0.0, [op = op_] { return !op || op->isDone(); }};
    }
    void await_resume() const noexcept {}

  private:
    std::shared_ptr<AsyncOperation> op_;
};

/// What a backend does to get a scene ready to be drawn: called on the main thread with every
/// distinct text of the scene's file (some of them name its pictures); returns the jobs it
/// started (Background), which a switch to the scene waits for.
using ScenePreparer =
    std::function<std::vector<Background::JobId>(const std::vector<std::string>& texts)>;

/// The scene state of one world.
class SceneManagerState {
  public:
    /// Loads scenes into `objects` from `assetDir`/scenes.
    SceneManagerState(ObjectTree& objects, std::filesystem::path assetDir)
        : objects_(objects), assetDir_(std::move(assetDir)) {}
    ~SceneManagerState();
    SceneManagerState(const SceneManagerState&) = delete;
    SceneManagerState& operator=(const SceneManagerState&) = delete;

    void RequestLoad(std::string name);
    AsyncLoad RequestLoadAsync(std::string name);
    /// Starts getting the named scene ready (its file read and parsed, its pictures decoded)
    /// off the frame; nothing happens when it is being prepared already or is not a name.
    void Prepare(const std::string& name);
    /// Starts reading and parsing the named scene's file off the frame, and nothing more (its
    /// pictures are decoded once it is prepared); nothing happens when it is being read already,
    /// is not a name, or there are no worker threads to read it.
    void ReadAhead(const std::string& name);
    /// True while the named scene's preparation is under way or ready for its switch.
    [[nodiscard]] bool prepared(const std::string& name) const {
        return preparations_.contains(name);
    }
    /// The backend's part of every preparation from now on; empty: files only.
    void SetPreparer(ScenePreparer preparer) { preparer_ = std::move(preparer); }
    /// Runs at the end of every frame: advances asynchronous loads and switches scenes.
    void EndOfFrame();
    /// Loads a scene at once (start of the game, tests); returns false when it failed.
    bool LoadNow(const std::string& name);

    [[nodiscard]] ObjectTree& objects() const { return objects_; }
    [[nodiscard]] const std::filesystem::path& assetDir() const { return assetDir_; }
    [[nodiscard]] const std::string& activeScene() const { return active_; }
    /// Every scene name that was switched to, in order (tests read it).
    [[nodiscard]] const std::vector<std::string>& history() const { return history_; }

  private:
    struct Preparation;

    bool Switch(const std::string& name);
    /// The preparation of `name`, started (reading the file) when there was none; nullptr
    /// when `name` is no scene name.
    Preparation* FindOrStart(const std::string& name);
    /// Hands the scene's texts to the backend for its pictures, once the file is read.
    void StartPictures(Preparation& prep);
    /// The prepared file of `name` once its preparation is done (waiting for what is left of
    /// it), or nothing when there is none or it failed.
    std::optional<nlohmann::ordered_json> TakePrepared(const std::string& name);
    /// True while the backend's part of the named scene's preparation has work left.
    [[nodiscard]] bool Preparing(const std::string& name) const;

    ObjectTree& objects_;
    std::filesystem::path assetDir_;
    std::unordered_map<std::string, std::shared_ptr<Preparation>> preparations_;
    uint64_t preparationCount_ = 0;
    ScenePreparer preparer_;
    // Cleared when the world goes, so a preparation finishing afterwards touches nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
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
    /// Starts getting the named scene ready to be loaded soon (see SceneManagerState).
    static void Prepare(std::string_view name);
    /// Starts reading the named scene's file, for a switch to it later on (see
    /// SceneManagerState).
    static void ReadAhead(std::string_view name);
    /// Name of the scene running now ("" before the first load).
    [[nodiscard]] static std::string ActiveSceneName();
    /// Keeps the object's root across scene loads.
    static void DontDestroyOnLoad(GameObject* object);
};

}  // namespace henna
