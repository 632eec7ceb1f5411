// AudioSource: plays a named sound clip; AudioListener: the global pause.
//
// A disabled source is silent: Play does nothing and disabling stops it. The sound itself is
// made by the current world's AudioDevice (Current<AudioDevice>: the window backend's); a
// silent world only keeps the state, so tests can see what played.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace henna {

class AudioSource;

/// What actually makes sound; the desktop backend implements it.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual void Play(AudioSource& source) = 0;
    virtual void Stop(AudioSource& source) = 0;
    /// False once a clip that does not loop has played to its end.
    [[nodiscard]] virtual bool IsPlaying(const AudioSource& source) const = 0;
    virtual void SetPaused(bool paused) = 0;
    /// Length of a clip in seconds, 0 when unknown.
    [[nodiscard]] virtual double ClipLength(const std::string& clip) const = 0;
};

class AudioSource final : public Component {
  public:
    std::string clip;  ///< sound name ("ding", "task", "menu_music" ...)
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1.0f;

    template <class V>
    void visit(V& v) {
        v("clip", clip);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
        v("volume", volume);
    }

    void Play();
    void Stop();
    [[nodiscard]] bool isPlaying() const;
    /// Called as every source wakes, before it plays on awake: the game switches its sources
    /// on or off by the player's settings here. nullptr: no hook (the default).
    using WakeHook = void (*)(AudioSource& source);
    static void SetWakeHook(WakeHook hook);

    /// How many times Play started the clip (tests read it).
    [[nodiscard]] int playCount() const { return playCount_; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    bool playing_ = false;
    double startedAt_ = 0.0;
    int playCount_ = 0;
};

class AudioListener {
  public:
    /// Pauses or resumes every sound.
    static void SetPause(bool paused);
    [[nodiscard]] static bool paused();
};

}  // namespace henna
