// TextCache: rendered lines of text as textures of one renderer, kept while they are used.
//
// Text is rendered in its colour (drawing an untinted texture is the quick path of the
// software renderer); only its alpha is applied when drawn. Entries are keyed by text, pixel
// size, weight, alignment, wrap width and colour; the least recently used go once the cache
// grows past its bound (counters and countdowns make many).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/ui/Text.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace henna::sdl {

class FontLibrary;

/// A rendered text; w and h are its pixel size.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
    uint64_t lastUsed = 0;
};

class TextCache {
  public:
    static constexpr std::size_t kMaxEntries = 256;
    /// Largest side of a text's picture, in pixels. A text that would come out larger (a font
    /// size of hundreds on a long text) is rendered at a smaller size; it is shrunk to its
    /// rectangle when drawn anyway. SDL's software scaler overflows past 32767 pixels, and
    /// such a picture would take gigabytes. A text too long to fit even at the fonts'
    /// smallest size (thousands of line breaks) is not drawn: it is logged once and shows
    /// nothing, since laying it out alone would hold the frame for minutes.
    static constexpr int kMaxSide = 4096;
    /// Longer texts are not drawn either: laying out a wrapped text costs the square of its
    /// length, and no text of the game comes near (the longest is a few hundred bytes).
    static constexpr std::size_t kMaxTextBytes = 8192;

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The texture of `text` at `pixelSize` in `rgb` (0xRRGGBB), wrapped at `wrapWidth`
    /// pixels; nullptr if empty or the font is missing.
    const TextTexture* Get(const std::string& text, int pixelSize, bool bold, TextAlign align,
                           int wrapWidth, uint32_t rgb);
    /// Marks the start of a frame (for recency).
    void NextFrame() { ++frame_; }
    [[nodiscard]] std::size_t size() const { return entries_.size(); }

  private:
    // `pixelSize`, or a smaller size when the text would come out larger than kMaxSide on a
    // side; nothing when no size the fonts have keeps it within.
    std::optional<int> SizeWithinBounds(const std::string& text, int pixelSize, bool bold,
                                        int wrapWidth);
    void EvictOldest();

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::unordered_map<std::string, TextTexture> entries_;
    uint64_t frame_ = 0;
};

}  // namespace henna::sdl
