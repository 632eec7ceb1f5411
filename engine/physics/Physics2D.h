// Physics2D: trigger contacts and falling bodies.
//
// Every enabled collider is a box that follows its transform every step; the game needs
// overlaps, not collision response, so the boxes are found and tested with Box2D's broad phase
// and shape tests, with no world to solve (SensorContacts). Dynamic rigid bodies fall under
// gravity, integrated here before the contacts are found.
#pragma once

#include <memory>

namespace henna {

class World;

class Physics2D {
  public:
    explicit Physics2D(World& world);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    /// Synchronises bodies with the scene, steps by the scaled frame time, reports contacts.
    void Step();

    /// Gravity in points per second squared (y down).
    static constexpr float kGravity = 980.0f;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace henna
