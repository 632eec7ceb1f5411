// SceneInstance<T>: the scene instance registry of the task scenes (GirlSpa, BoySpa,
// GirlMehndi, BoyMehndi), through which a finished tool finds the running task scene.
//
//   class GirlSpa final : public StoryScene, public SceneInstance<GirlSpa> {
//       void Awake() override { Register(*this); }
//   };
//   if (GirlSpa* spa = GirlSpa::Instance()) spa->TaskEngaged();
//
// The entry is a weak handle: a controller destroyed with its scene reads as absent, so the
// registry outlives scenes and the next visit registers its new controller.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/world/World.h"

namespace henna::game {

template <class T>
class SceneInstance {
  public:
    /// The registered controller (empty at first and once it is gone).
    static inline Ref<T> instance;

    /// The controller of the running scene, or nullptr.
    [[nodiscard]] static T* Instance() { return instance.get(); }

  protected:
    /// Called from Awake. Registers `self` when no live controller is registered; otherwise
    /// destroys `self`'s whole object (the scene keeps the first one) and returns false.
    static bool Register(T& self) {
        T* current = instance.get();
        if (current && current != &self) {
            self.world().Destroy(&self.gameObject());
            return false;
        }
        instance = Ref<T>(&self);
        return true;
    }
};

}  // namespace henna::game
