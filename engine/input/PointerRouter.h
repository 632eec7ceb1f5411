// PointerRouter: turns pointer presses, moves and releases into component calls.
//
// A press goes to the topmost active object under the pointer that has an enabled collider or
// a raycast-target image (drawing order: later is on top; scroll views clip their content).
// Drags and the release go to the object that was pressed. Events queued by the input source
// are dispatched at the start of the frame's pointer step, in order.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace henna {

class World;
class GameObject;

enum class PointerKind { Down, Move, Up, Cancel };

struct PointerInput {
    PointerKind kind = PointerKind::Down;
    Vec2 screen;
    int pointerId = 0;
};

class PointerRouter {
  public:
    using Listener = std::function<void(const PointerInput&)>;

    explicit PointerRouter(World& world) : world_(world) {}

    /// Queues an event in screen pixels; it is dispatched in the next frame's pointer step.
    void Push(PointerKind kind, Vec2 screen, int pointerId = 0);
    /// Dispatches every queued event (the world calls it once a frame).
    void DispatchQueued();
    /// Drops the queued events unseen (a replay feeds its own input in place of the live one).
    void DiscardQueued() { queue_.clear(); }
    /// The object a press at this canvas point would go to, or nullptr.
    [[nodiscard]] GameObject* HitTest(Vec2 world) const;

    [[nodiscard]] bool isDown() const { return down_; }
    /// Last pointer position in screen pixels.
    [[nodiscard]] Vec2 position() const { return position_; }
    [[nodiscard]] GameObject* pressed() const;
    /// Called for every dispatched event (input recording).
    void SetListener(Listener listener) { listener_ = std::move(listener); }

  private:
    void Dispatch(const PointerInput& input);

    World& world_;
    std::vector<PointerInput> queue_;
    Listener listener_;
    bool down_ = false;
    Vec2 position_{};
    ObjectId pressed_{};
    ObjectId dragHandler_{};
};

/// Static facade: the current pointer of the current world.
class Input {
  public:
    [[nodiscard]] static Vec2 mousePosition();
    [[nodiscard]] static bool isPointerDown();
};

}  // namespace henna
