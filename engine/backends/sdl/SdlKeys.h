// SdlKeys: the window's key events, handed to the world's keyboard.
#pragma once

#include <SDL.h>

namespace henna {

class World;

/// Queues a key press or release the game knows of; other keys are ignored.
void FeedKeyEvent(World& world, const SDL_KeyboardEvent& event);

}  // namespace henna
