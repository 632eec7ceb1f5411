// Current: the one T that the static facades of its floor talk to.
//
// Time::deltaTime() reads the current clocks, Camera::main() is the current camera,
// SceneManager::LoadScene asks the current scene loader. The world that owns them makes its
// own current when it is made and, when it goes, those of the newest world still alive, so the
// facades always reach the newest world. Main thread only.
//
//   Current<TweenRunner>::Set(&tweens);          // the world does this
//   if (TweenRunner* r = Current<TweenRunner>::Get()) r->Stop(object);
#pragma once

namespace henna {

template <class T>
class Current {
  public:
    /// The current one, or nullptr when no world is alive.
    [[nodiscard]] static T* Get() { return instance_; }
    static void Set(T* instance) { instance_ = instance; }

  private:
    static inline T* instance_ = nullptr;
};

}  // namespace henna
