/*
 * Turns SDL key events into the game's own Key values and queues each on the world's keyboard as a
 * press or a release, in the order the events are fed in.
 */
#include "engine/backends/sdl/SdlKeys.h"

#include "engine/input/Keyboard.h"
#include "engine/world/World.h"

namespace henna {
namespace {

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_w:
            return Key::W;
        case SDLK_s:
            return Key::S;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_p:
            return Key::P;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        default:
            // Every unlisted key becomes Key::Count, and FeedKeyEvent pushes that value like the
            // rest.
            return Key::Count;
    }
}

}  // namespace

void FeedKeyEvent(World& world, const SDL_KeyboardEvent& event) {
    // A held key makes SDL send further key-down events; dropping them leaves one press for each
    // release.
    if (event.repeat) return;
    world.keyboard().Push(KeyOf(event.keysym.sym), event.type == SDL_KEYDOWN);
}

}  // namespace henna
