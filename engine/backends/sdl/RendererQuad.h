// RendererQuad: the rectangles a WorldRenderer draws with, shared by its two files
// (WorldRenderer.cpp walks the scene, DrawnParts.cpp draws each part it meets).
#pragma once

#include <SDL.h>

#include "engine/backends/sdl/WorldRenderer.h"

namespace henna::sdl {

/// An object's rectangle on screen: centre, size in pixels, rotation and mirroring.
struct WorldRenderer::Quad {
    float cx = 0, cy = 0, w = 0, h = 0;
    float angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

/// The pixel rectangle drawing is held to.
struct WorldRenderer::Clip {
    SDL_Rect rect{};
};

}  // namespace henna::sdl
