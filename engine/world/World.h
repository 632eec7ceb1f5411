// World: one running game. The object tree the game lives in, with every subsystem that serves
// it (scenes, 2D contacts, pointer routing, the keyboard, the main camera, tweens, the sound
// output), which the world owns, hands what each needs, and steps in its frame.
//
// Frame order: sample time -> Start pending components -> pointer and key events -> 2D contacts ->
// Update -> tweens -> timed routines -> end of frame (deferred destroys, scene switch).
//
// The newest world alive is the current one: the static facades (Time, SceneManager, Camera::main,
// Keyboard, Input, Tween, AudioListener, GameObject::Create) reach its parts.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ObjectTree.h"

namespace henna {

class Component;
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

class World final : public ObjectTree {
  public:
    explicit World(WorldConfig config = {});
    ~World() override;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world that static facades (Time, SceneManager ...) talk to; the newest one alive.
    [[nodiscard]] static World* Current();

    [[nodiscard]] const WorldConfig& config() const { return config_; }

    // ---- frame -------------------------------------------------------------
    /// Runs one frame that lasted `realDelta` seconds of real time.
    void Frame(double realDelta);

    // ---- subsystems --------------------------------------------------------
    [[nodiscard]] SceneManagerState& scenes() { return *scenes_; }
    [[nodiscard]] Physics2D& physics() { return *physics_; }
    [[nodiscard]] PointerRouter& pointer() { return *pointer_; }
    [[nodiscard]] Camera& camera() { return *camera_; }
    [[nodiscard]] TweenRunner& tweens() { return *tweens_; }
    /// Keys held and pressed this frame (fed by the window backend; idle headless).
    [[nodiscard]] KeyboardState& keyboard() { return *keyboard_; }
    /// The sound output, or nullptr when the world runs silent (headless).
    [[nodiscard]] AudioDevice* audio() const { return audio_; }
    void SetAudioDevice(AudioDevice* device);

  private:
    void ComponentAdded(Component& component) override;
    void ComponentsRemoved(const std::vector<Component*>& removed) override;
    /// Points every facade at this world's parts.
    void MakeCurrent();

    WorldConfig config_;
    std::unique_ptr<SceneManagerState> scenes_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<PointerRouter> pointer_;
    std::unique_ptr<TweenRunner> tweens_;
    std::unique_ptr<KeyboardState> keyboard_;
    AudioDevice* audio_ = nullptr;
};

}  // namespace henna
