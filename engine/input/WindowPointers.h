// WindowPointers: which pointer each thing touching a window is. The mouse is pointer 0; each
// finger on a touch screen gets the lowest free id from 1 up while it touches, so the ids stay
// small whatever the platform numbers its fingers with. It also keeps where each of them last
// was, so a window that loses them all at once (focus gone, hidden, the app sent away) can
// release each where it was, as a normal release, and no tool stays stuck to a finger.
//
//   WindowPointers held;
//   router.Push(PointerKind::Down, at, held.FingerDown(sdlFinger, at));
//   if (auto id = held.FingerMoved(sdlFinger, at)) router.Push(PointerKind::Move, at, *id);
//   held.ReleaseAll(router);
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace henna {

class PointerRouter;

class WindowPointers {
  public:
    /// The mouse's pointer id.
    static constexpr int kMouse = 0;

    /// The mouse button went down at `at`.
    void MouseDown(Vec2 at);
    /// The mouse moved: true when its button is down (a drag), false for a plain move.
    [[nodiscard]] bool MouseMoved(Vec2 at);
    /// The mouse button went up: true when it was down.
    [[nodiscard]] bool MouseUp(Vec2 at);

    /// A finger touched at `at`: its pointer id (the one it has when it already touches).
    [[nodiscard]] int FingerDown(int64_t finger, Vec2 at);
    /// A finger moved: its pointer id, or nothing for a finger that is not touching.
    [[nodiscard]] std::optional<int> FingerMoved(int64_t finger, Vec2 at);
    /// A finger lifted: its pointer id, free again from now on; nothing for one not touching.
    [[nodiscard]] std::optional<int> FingerUp(int64_t finger);

    /// Queues a release for every pointer still down, where it last was, and forgets them.
    void ReleaseAll(PointerRouter& router);
    /// How many pointers are down (the mouse button counts as one).
    [[nodiscard]] std::size_t downCount() const { return touches_.size() + (mouseDown_ ? 1 : 0); }

  private:
    struct Touch {
        int64_t finger = 0;
        int pointerId = 0;
        Vec2 last{};
    };
    Touch* Find(int64_t finger);

    bool mouseDown_ = false;
    Vec2 mouseLast_{};
    std::vector<Touch> touches_;  ///< in the order the fingers touched
};

}  // namespace henna
