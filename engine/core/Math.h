// Small value types shared by the whole engine: vectors, colours and rectangles.
//
// World space is the reference canvas: 540 x 960 points, origin top-left, x right, y down.
#pragma once

#include <cmath>

namespace henna {

/// A 2D vector in points.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

/// A 3D vector; z is depth for positions and the rotation axis for Euler angles.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    [[nodiscard]] Vec2 xy() const { return {x, y}; }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
};

/// Linear RGBA colour, each channel nominally 0..1 (alpha is not clamped by the engine).
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    friend bool operator==(Color a, Color b) = default;
};

/// Axis-aligned rectangle given by its centre and size, in points.
struct Rect {
    Vec2 center;
    Vec2 size;

    [[nodiscard]] float left() const { return center.x - size.x * 0.5f; }
    [[nodiscard]] float right() const { return center.x + size.x * 0.5f; }
    [[nodiscard]] float top() const { return center.y - size.y * 0.5f; }
    [[nodiscard]] float bottom() const { return center.y + size.y * 0.5f; }
    [[nodiscard]] bool Contains(Vec2 p) const {
        return p.x >= left() && p.x <= right() && p.y >= top() && p.y <= bottom();
    }
};

/// Moves `current` toward `target` by at most `maxDelta`, never overshooting.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace henna
