// Physics2D: trigger contacts and falling bodies.
//
// Every enabled collider is a box that follows its transform every step; the game needs
// overlaps, not collision response, so the boxes are found and tested with Box2D's broad phase
// and shape tests, with no world to solve (SensorContacts). Dynamic rigid bodies fall under
// gravity, integrated here before the contacts are found.
#pragma once

#include <memory>
#include <vector>

#include "engine/services/Time.h"

namespace henna {

class Component;

class Physics2D {
  public:
    /// Contacts on `clocks` (the frame time of the tree they serve).
    explicit Physics2D(const TimeState& clocks);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    /// Takes note of a component that joined the tree, if it is a collider or a rigid body.
    void Track(Component& component);
    /// Forgets the colliders and rigid bodies among components that left the tree.
    void Forget(const std::vector<Component*>& removed);
    /// The live 2D colliders and rigid bodies, in the order they joined.
    [[nodiscard]] const std::vector<Component*>& colliders() const { return colliders_; }
    [[nodiscard]] const std::vector<Component*>& rigidbodies() const { return rigidbodies_; }

    /// Synchronises bodies with the scene, steps by the scaled frame time, reports contacts.
    void Step();

    /// Gravity in points per second squared (y down).
    static constexpr float kGravity = 980.0f;

  private:
    struct Impl;
    std::vector<Component*> colliders_;
    std::vector<Component*> rigidbodies_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace henna
