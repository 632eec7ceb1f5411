/*
 * Collects key events between frames and turns them into three flags per key that hold until the
 * next BeginFrame. Push and ReleaseAll only queue; BeginFrame applies the queue in order, and the
 * static Keyboard calls read the result from the current world's state.
 */
#include "engine/input/Keyboard.h"

#include <iterator>

#include "engine/services/Current.h"

namespace henna {

namespace {
constexpr const char* kKeyNames[] = {"Left", "Right", "Up",    "Down", "A",     "D",
                                     "W",    "S",     "Space", "P",    "Enter", "Escape"};
// Catches a key added to the enum without a name. It compares counts only, so the order must be
// kept in step by hand.
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count));
}  // namespace

const char* KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < std::size(kKeyNames) ? kKeyNames[i] : "?";
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kKeyNames); ++i) {
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    }
    return std::nullopt;
}

void KeyboardState::Push(Key key, bool down) {
    // Count is no key, and as an index it would lie one past the flag arrays.
    if (key == Key::Count) return;
    queue_.push_back({key, down});
}

void KeyboardState::ReleaseAll() {
    for (std::size_t i = 0; i < kKeys; ++i) {
        // Queued rather than cleared at once, so the listener hears the releases and GetKeyUp
        // reports them.
        if (held_[i]) queue_.push_back({static_cast<Key>(i), false});
    }
}

void KeyboardState::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    // The listener may queue nothing; take the events first.
    const std::vector<Event> events = std::move(queue_);
    queue_.clear();
    for (const Event& e : events) {
        if (listener_) listener_(e.key, e.down);
        const std::size_t i = Index(e.key);
        // Only a change of state sets a flag, so a repeated down while held is no new press. A
        // down and an up in one batch set both down_ and up_ and leave held_ false.
        if (e.down && !held_[i]) {
            held_[i] = true;
            down_[i] = true;
        } else if (!e.down && held_[i]) {
            held_[i] = false;
            up_[i] = true;
        }
    }
}

namespace {
const KeyboardState* State() {
    return Current<KeyboardState>::Get();
}
}  // namespace

bool Keyboard::GetKey(Key key) {
    const KeyboardState* s = State();
    return s && s->held(key);
}

bool Keyboard::GetKeyDown(Key key) {
    const KeyboardState* s = State();
    return s && s->pressedThisFrame(key);
}

bool Keyboard::GetKeyUp(Key key) {
    const KeyboardState* s = State();
    return s && s->releasedThisFrame(key);
}

}  // namespace henna
