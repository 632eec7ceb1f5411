/*
 * Fits the fixed canvas into the screen with one scale and a centring offset, which both
 * conversions share.
 */
#include "engine/input/Camera.h"

#include <algorithm>

#include "engine/services/Current.h"

namespace henna {

Camera* Camera::main() {
    return Current<Camera>::Get();
}

void Camera::SetScreenSize(Vec2 size) {
    screen_ = size;
    // The smaller ratio makes the whole canvas fit: 1080 x 2400 gives min(2, 2.5) = 2 and an
    // offset of (0, 240).
    scale_ = std::min(size.x / kCanvasSize.x, size.y / kCanvasSize.y);
    // ScreenToWorldPoint divides by the scale, so a zero-sized screen must not leave 0 here.
    if (scale_ <= 0.0f) scale_ = 1.0f;
    offset_ = {(size.x - kCanvasSize.x * scale_) * 0.5f, (size.y - kCanvasSize.y * scale_) * 0.5f};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return {(screen.x - offset_.x) / scale_, (screen.y - offset_.y) / scale_, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return {world.x * scale_ + offset_.x, world.y * scale_ + offset_.y, world.z};
}

}  // namespace henna
