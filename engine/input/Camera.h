// Camera: converts between screen pixels and canvas points.
//
// The 540 x 960 canvas is scaled to fit the screen and centred (letterboxed).
#pragma once

#include "engine/core/Math.h"

namespace henna {

class Camera {
  public:
    static constexpr Vec2 kCanvasSize{540, 960};

    explicit Camera(Vec2 screenSize) { SetScreenSize(screenSize); }

    /// The main camera of the current world.
    [[nodiscard]] static Camera* main();

    void SetScreenSize(Vec2 size);
    [[nodiscard]] Vec2 screenSize() const { return screen_; }
    /// Pixels per canvas point.
    [[nodiscard]] float scale() const { return scale_; }
    /// Pixel position of the canvas's top-left corner.
    [[nodiscard]] Vec2 offset() const { return offset_; }

    /// Screen pixels to canvas points; z passes through.
    [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Canvas points to screen pixels; z passes through.
    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 world) const;

  private:
    Vec2 screen_{};
    float scale_ = 1.0f;
    Vec2 offset_{};
};

}  // namespace henna
