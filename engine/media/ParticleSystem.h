// ParticleSystem: a short burst of sparkles around its object.
#pragma once

#include "engine/core/Component.h"
#include "engine/media/Sprite.h"

namespace henna {

class ParticleSystem final : public Component {
  public:
    float duration = 1.0f;  ///< seconds one burst lasts
    bool loop = false;
    bool playOnAwake = false;
    int count = 16;  ///< particles in a burst
    Sprite sprite;   ///< picture of one particle
    Color color = Color::White();

    template <class V>
    void visit(V& v) {
        v("duration", duration);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
        v("count", count);
        v("sprite", sprite);
        v("color", color);
    }
    /// Largest burst: each particle is drawn every frame of the burst.
    static constexpr int kMaxCount = 1000;
    template <class R>
    void CheckLoaded(R& r) {
        r.Clamp("count", count, 0, kMaxCount);
        if (duration < 0) r.Refuse("duration", "a duration cannot be negative");
    }

    void Play();
    void Stop();
    [[nodiscard]] bool isPlaying() const;
    /// Seconds since the current burst began (scaled time).
    [[nodiscard]] double age() const;
    [[nodiscard]] int playCount() const { return playCount_; }

    void Awake() override;
    void OnDisable() override { playing_ = false; }

  private:
    bool playing_ = false;
    double startedAt_ = 0.0;
    int playCount_ = 0;
};

}  // namespace henna
