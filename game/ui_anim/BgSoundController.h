// BgSoundController: the music object that survives scene loads, so scenes that share a tune
// play it on without restarting (both spa scenes, both mehndi scenes, the dress-up scenes).
//
// The first one becomes the instance and is kept. One arriving with a later scene:
// - with the same tune: removes its own object (the kept one plays on);
// - with another tune: the kept one stops and goes, and the new one is kept instead.
// A scene with music of its own and no controller (the menu, the wedding band) stops the kept
// one as its music source wakes. Put the controller before the object's AudioSource, so a
// duplicate is gone before its source could start; the object must be a root.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"

namespace henna::game {

class BgSoundController final : public Component {
  public:
    /// The surviving music object, or nullptr.
    [[nodiscard]] static BgSoundController* Instance() { return instance_.get(); }
    /// A music source is waking: unless it belongs to a controller, the kept tune ends.
    static void MusicSourceWakes(const AudioSource& source);

    void Awake() override;

  private:
    [[nodiscard]] const AudioSource* Music() const;
    /// Stops the kept tune and removes its object.
    void Release();

    static inline Ref<BgSoundController> instance_;
};

}  // namespace henna::game
