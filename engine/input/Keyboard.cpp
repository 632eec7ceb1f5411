#include "engine/input/Keyboard.h"

#include "engine/core/World.h"

namespace henna {

void KeyboardState::Push(Key key, bool down) {
    if (key == Key::Count) return;
    queue_.push_back({key, down});
}

void KeyboardState::ReleaseAll() {
    for (std::size_t i = 0; i < kKeys; ++i) {
        if (held_[i]) queue_.push_back({static_cast<Key>(i), false});
    }
}

void KeyboardState::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    for (const Event& e : queue_) {
        const std::size_t i = Index(e.key);
        if (e.down && !held_[i]) {
            held_[i] = true;
            down_[i] = true;
        } else if (!e.down && held_[i]) {
            held_[i] = false;
            up_[i] = true;
        }
    }
    queue_.clear();
}

namespace {
const KeyboardState* State() {
    World* w = World::Current();
    return w ? &w->keyboard() : nullptr;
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
