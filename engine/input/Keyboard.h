// Keyboard: the keys a game reads each frame, held / pressed this frame / released this frame.
//
//   if (Keyboard::GetKeyDown(Key::Space)) Throw();   // once, in the frame the key went down
//   if (Keyboard::GetKey(Key::Left)) MoveLeft();      // every frame while it is held
//
// The window backend queues key events as they arrive; the world applies them at the start of
// the frame's input step, so every component of a frame sees the same state. Headless runs have
// no keyboard: nothing is ever held. Losing the window's focus releases every key.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace henna {

enum class Key { Left, Right, Up, Down, A, D, W, S, Space, P, Enter, Escape, Count };

/// "Left", "Space", "P" ... (recordings name keys so).
[[nodiscard]] const char* KeyName(Key key);
/// The key of a name KeyName gives, or nothing.
[[nodiscard]] std::optional<Key> KeyFromName(std::string_view name);

class KeyboardState {
  public:
    /// Queues a key going down (`down`) or up; applied at the next `BeginFrame`.
    void Push(Key key, bool down);
    /// Releases every held key at the next frame (focus lost).
    void ReleaseAll();
    /// Applies the queued events: the world calls it once a frame.
    void BeginFrame();
    /// Drops the queued events unseen (a replay feeds its own keys in place of the live ones).
    void DiscardQueued() { queue_.clear(); }
    using Listener = std::function<void(Key key, bool down)>;
    /// Called for every event applied (input recording).
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    [[nodiscard]] bool held(Key key) const { return held_[Index(key)]; }
    [[nodiscard]] bool pressedThisFrame(Key key) const { return down_[Index(key)]; }
    [[nodiscard]] bool releasedThisFrame(Key key) const { return up_[Index(key)]; }

  private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    struct Event {
        Key key;
        bool down;
    };
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    std::vector<Event> queue_;
    Listener listener_;
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> down_{};
    std::array<bool, kKeys> up_{};
};

/// Static facade over the current world's keyboard.
class Keyboard {
  public:
    /// Held during this frame.
    [[nodiscard]] static bool GetKey(Key key);
    /// Went down in this frame (a press and release within one frame still counts).
    [[nodiscard]] static bool GetKeyDown(Key key);
    /// Went up in this frame.
    [[nodiscard]] static bool GetKeyUp(Key key);
};

}  // namespace henna
