// TextRender: a text drawn into a picture, the way every text of the game is drawn.
//
// The face follows the text's letters: a text with Devanagari in it is drawn in the
// Devanagari face and shaped as Devanagari by HarfBuzz inside SDL_ttf (conjuncts such as क्ष
// become one glyph, a vowel sign goes before its consonant), which takes the script named
// for each text; any other text in the Latin face, shaped as Latin. Words the Devanagari face
// has no letters for (a file name in a Hindi toast) are drawn in the Latin face on the same
// line. Lines wrap at spaces within the wrap width, and a long path breaks after a '/'.
// The layout tests measure texts through here too, so they see what the player sees.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "engine/backends/sdl/FontLibrary.h"
#include "engine/ui/Text.h"

namespace henna::sdl {

/// The face a text is drawn in: Devanagari when it holds a Devanagari letter.
[[nodiscard]] Face FaceOf(std::string_view text);
/// Tells HarfBuzz (through SDL_ttf) to shape what `font` draws next as `face`'s script,
/// left to right.
void PrepareFont(TTF_Font* font, Face face);
/// The width in pixels of `text` on one line (no wrapping); 0 when its font is missing.
[[nodiscard]] int TextWidth(FontLibrary& fonts, std::string_view text, int pixelSize, bool bold);

/// The width to wrap `text` at in a box `boxWidth` pixels wide: none for a single word
/// (wrapping it could only cut it in two; a path of several names aside), else the box's.
[[nodiscard]] int WrapWidthFor(std::string_view text, int boxWidth);
/// How much a picture of `w` x `h` pixels is shrunk to fit a box of `boxW` x `boxH` (at most 1).
[[nodiscard]] float FitScale(float w, float h, float boxW, float boxH);
/// Whether `text` is better drawn on its own lines without wrapping: when wrapping at the
/// box's width (`wrapped`, w x h) must shrink it more than one long line (`unwrapped`) would,
/// as in a box one line high. The letters come out as big as the box allows either way.
[[nodiscard]] bool BetterUnwrapped(SDL_Point wrapped, SDL_Point unwrapped, float boxW, float boxH);

/// `text` drawn in `colour` at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at its
/// line breaks), each line aligned by `align`; nullptr when it is empty or its font missing.
/// `lines` (when given) gets how many lines it took. The caller frees the surface.
[[nodiscard]] SDL_Surface* RenderText(FontLibrary& fonts, const std::string& text, int pixelSize,
                                      bool bold, TextAlign align, int wrapWidth, SDL_Color colour,
                                      int* lines = nullptr);

}  // namespace henna::sdl
