// BuiltinPictures: small pictures the renderer draws itself, made in code.
//
// The soft placeholder stands in for a sprite with no picture; the sparkle is one particle
// of a burst; the white square is a plain panel that has to be rotated.
#pragma once

struct SDL_Surface;

namespace henna::sdl {

/// A rounded panel, translucent inside with a stronger rim; white, to be tinted.
SDL_Surface* MakePlaceholderSurface();
/// A four-pointed glint with a soft glow; white, to be tinted.
SDL_Surface* MakeSparkleSurface();
/// A small opaque white square.
SDL_Surface* MakeWhiteSurface();

}  // namespace henna::sdl
