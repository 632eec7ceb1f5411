// SensorContacts: which boxes overlap, found with Box2D's broad phase and shape tests alone.
//
// Every collider of the game is a sensor that the game places itself, so no solver is needed:
// a box is put where its collider stands, the broad phase pairs the boxes whose fattened
// bounds meet, and Box2D's exact shape test says which pairs overlap. It behaves as a Box2D
// world of dynamic sensor bodies moved with SetTransform and stepped once a frame would, down
// to the order of the contacts it begins (the newest pair first), so recordings and rules that
// meet several things in one frame play out as they always have.
//
//   SensorContacts contacts;
//   SensorBox* box = contacts.CreateBox(&state, {1.0f, 2.0f}, {0.1f, 0.1f}, 0);
//   contacts.SetPosition(box, {1.5f, 2.0f});       // each frame, metres
//   contacts.Step([](void* a, void* b) { ... });   // once per frame: the overlaps that began
//
// Positions and sizes are in metres (Box2D's units); the caller converts.
#pragma once

#include <box2d/b2_broad_phase.h>
#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include <cstdint>
#include <functional>
#include <list>
#include <vector>

namespace henna {

struct SensorContact;

/// One box; owned by SensorContacts, valid until DestroyBox.
struct SensorBox {
    void* userData = nullptr;
    b2PolygonShape shape;
    b2Transform xf;
    b2Vec2 localCentre{0.0f, 0.0f};  ///< the centre of mass a Box2D body would compute
    b2Vec2 sweepCentre{0.0f, 0.0f};  ///< that centre in the world, as set with the position
    int16_t groupIndex = 0;          ///< the same negative index never meets, as in Box2D
    int32_t proxyId = b2BroadPhase::e_nullProxy;  ///< none while disabled
    uint64_t placements = 0;     ///< counts the changes of `xf`, so a pair can tell it is unchanged
    uint64_t made = 0;           ///< when it was created, in creation order (the list's order)
    bool waitingToLand = false;  ///< placed since a step last put it back where it stands
    std::vector<SensorContact*> contacts;
    std::list<SensorBox>::iterator self;
};

/// A pair of boxes whose fattened bounds meet; `a` is the one Box2D would name first.
struct SensorContact {
    SensorBox* a = nullptr;
    SensorBox* b = nullptr;
    bool touching = false;
    bool tested = false;   ///< `touching` holds the exact test at these placements:
    uint64_t testedA = 0;  ///< of a
    uint64_t testedB = 0;  ///< of b
    std::list<SensorContact>::iterator self;
};

class SensorContacts {
  public:
    SensorContacts() = default;
    SensorContacts(const SensorContacts&) = delete;
    SensorContacts& operator=(const SensorContacts&) = delete;

    /// Creates an enabled box centred at `position` with half extents `half`.
    SensorBox* CreateBox(void* userData, b2Vec2 position, b2Vec2 half, int16_t groupIndex);
    /// Destroys the box and its contacts (no contact ends with a call).
    void DestroyBox(SensorBox* box);
    /// A disabled box is out of the broad phase and loses its contacts; enabling puts it back
    /// where it was last placed.
    void SetEnabled(SensorBox* box, bool enabled);
    [[nodiscard]] static bool IsEnabled(const SensorBox* box) {
        return box->proxyId != b2BroadPhase::e_nullProxy;
    }
    /// Places the box (not rotated), as SetTransform places a Box2D body.
    void SetPosition(SensorBox* box, b2Vec2 position) {
        // Standing still (most boxes, most frames): the broad phase holds these very bounds
        // already, since every change of a box's place passes them on; nothing to tell it.
        if (position.x == box->xf.p.x && position.y == box->xf.p.y) return;
        Place(*box, position);
    }

    /// One frame: pairs what moved, tests every pair and calls `began(a, b)` with the user data
    /// of each pair whose overlap began, in Box2D's order.
    void Step(const std::function<void(void*, void*)>& began);

    /// The boxes the last step put back a rounding error away from where they were placed (see
    /// Step): their place is now that. For a caller that keeps its own copy of the places.
    [[nodiscard]] const std::vector<SensorBox*>& shiftedByLastStep() const { return shifted_; }

    /// Called by the broad phase for each new pair of fattened bounds.
    void AddPair(void* proxyUserDataA, void* proxyUserDataB);

  private:
    void DestroyContact(SensorContact& contact);
    void DestroyContactsOf(SensorBox& box);
    void MoveProxy(SensorBox& box);

    void NotLanded(SensorBox& box);
    void Place(SensorBox& box, b2Vec2 position);

    b2BroadPhase broadPhase_;
    std::list<SensorBox> boxes_;  // newest first, the order a Box2D world keeps its bodies in
    uint64_t boxesMade_ = 0;
    std::vector<SensorBox*> notLanded_;  // boxes placed since a step last landed them
    std::vector<SensorBox*> shifted_;    // boxes the last step put back elsewhere
    bool pairsToLookAt_ = true;          // a box was placed or a pair made since they were
    std::list<SensorContact> contacts_;  // newest first, as Box2D's contact list
};

}  // namespace henna
