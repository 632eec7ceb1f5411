// PointerRouter: turns pointer presses, moves and releases into component calls, for every
// pointer at once: the mouse and each finger on a touch screen is a pointer of its own.
//
// A press goes to the topmost active object under its pointer that has an enabled collider or
// a raycast-target image (drawing order: later is on top; scroll views clip their content).
// That pointer's drags and its release go to the object it pressed. Pointers are independent:
// one thumb can hold a button while the other taps elsewhere. A component hears one pointer
// at a time: while a pointer holds it (it pressed its object, or it is the drag handler of
// that press), another pointer's press, drags and release pass it by, so a second finger can
// neither grab nor drop a tool the first one is dragging. With a single pointer, routing is
// exactly as it has always been. Events queued by the input sources are dispatched at the
// start of the frame's pointer step, in order.
//
// Pointer ids: 0 is the mouse (and the player bot, tests and recordings without an id);
// fingers take the lowest free id from 1 up while they touch.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace henna {

class ObjectTree;
class Camera;
class GameObject;
class Component;
struct PointerEvent;

enum class PointerKind { Down, Move, Up, Cancel };

struct PointerInput {
    PointerKind kind = PointerKind::Down;
    Vec2 screen;
    int pointerId = 0;
};

class PointerRouter {
  public:
    using Listener = std::function<void(const PointerInput&)>;
    /// Pointers down at once at most: more than any touch screen reports. A press of yet
    /// another pointer is dropped with its drags and release, so a recording pressing with
    /// thousands of made-up pointers and never lifting them cannot slow the game down.
    static constexpr std::size_t kMaxPointersDown = 20;

    /// Routes into `objects`, converting screen points with `camera`.
    PointerRouter(ObjectTree& objects, const Camera& camera) : objects_(objects), camera_(camera) {}

    /// Queues an event in screen pixels; it is dispatched in the next frame's pointer step.
    void Push(PointerKind kind, Vec2 screen, int pointerId = 0);
    /// Dispatches every queued event (the world calls it once a frame).
    void DispatchQueued();
    /// Drops the queued events unseen (a replay feeds its own input in place of the live one).
    void DiscardQueued() { queue_.clear(); }
    /// The object a press at this canvas point would go to, or nullptr.
    [[nodiscard]] GameObject* HitTest(Vec2 world) const;

    /// True while any pointer is down.
    [[nodiscard]] bool isDown() const { return !held_.empty(); }
    /// True while pointer `pointerId` is down.
    [[nodiscard]] bool isDown(int pointerId) const { return Find(pointerId) != nullptr; }
    /// How many pointers are down.
    [[nodiscard]] std::size_t downCount() const { return held_.size(); }
    /// Position of the last event of any pointer, in screen pixels.
    [[nodiscard]] Vec2 position() const { return position_; }
    /// The object pointer `pointerId` pressed (nullptr when it is up, pressed nothing, or what
    /// it pressed is gone or was held by another pointer).
    [[nodiscard]] GameObject* pressed(int pointerId = 0) const;
    /// Called for every dispatched event (input recording).
    void SetListener(Listener listener) { listener_ = std::move(listener); }

  private:
    /// What one pointer that is down holds.
    struct Held {
        int pointerId = 0;
        ObjectId pressed{};
        ObjectId dragHandler{};
        /// Components on `pressed` that another pointer held when this one pressed: they stay
        /// out of this press to its end.
        std::vector<ObjectId> passedBy;
    };

    void Dispatch(const PointerInput& input);
    void Press(const PointerInput& input, const PointerEvent& event);
    [[nodiscard]] const Held* Find(int pointerId) const;
    [[nodiscard]] Held* Find(int pointerId);
    /// True when a pointer that is down holds component `c` (called before a press is added).
    [[nodiscard]] bool HeldByAnother(const Component& c) const;
    template <class Call>
    void Deliver(const Held& held, Call&& call);

    ObjectTree& objects_;
    const Camera& camera_;
    std::vector<PointerInput> queue_;
    Listener listener_;
    std::vector<Held> held_;  ///< the pointers that are down, in the order they went down
    Vec2 position_{};
};

/// The object of `objects` a press at this canvas point would go to, or nullptr.
[[nodiscard]] GameObject* HitTest(const ObjectTree& objects, Vec2 world);

/// Static facade: the pointers of the current world.
class Input {
  public:
    /// Position of the last pointer event, in screen pixels.
    [[nodiscard]] static Vec2 mousePosition();
    /// True while any pointer is down.
    [[nodiscard]] static bool isPointerDown();
};

}  // namespace henna
