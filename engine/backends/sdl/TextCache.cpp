/*
 * Draws texts into SDL textures and keeps them, keyed by the text and its whole style. A miss
 * first estimates a font size whose picture stays within bounds, then renders, uploads and stores
 * the result. Failures are stored too, as entries without a texture. The cache owns the textures,
 * and the frame stamped on each entry at every use decides what is evicted.
 */
#include "engine/backends/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/TextRender.h"
#include "engine/services/Log.h"

namespace henna::sdl {

// The renderer must still exist here, because SDL frees a renderer's textures along with it.
TextCache::~TextCache() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold,
                                  TextAlign align, int wrapWidth, uint32_t rgb) {
    if (text.empty()) return nullptr;
    // The key holds the size asked for, not the reduced one, so a hit needs no measuring. Letters
    // between the numbers keep neighbouring values from running together.
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pixelSize) + (bold ? "b" : "r") +
           std::to_string(static_cast<int>(align)) + "w" + std::to_string(wrapWidth) + "c" +
           std::to_string(rgb);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        // A text that failed before gives null at once, without another try or another log line,
        // until its entry is evicted.
        return it->second.texture ? &it->second : nullptr;
    }
    if (entries_.size() >= kMaxEntries) EvictOldest();

    TextTexture entry;
    entry.lastUsed = frame_;
    // Unpacks 0xRRGGBB, each cast dropping the higher bits: 0xFF8000 becomes 255, 128, 0.
    const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb), 255};
    const std::optional<int> size = SizeWithinBounds(text, pixelSize, bold, wrapWidth);
    if (!size)
        Log::Warning("A text of " + std::to_string(text.size()) +
                     " bytes is too long to draw in its picture and is left out: " + Excerpt(text));
    SDL_Surface* surface =
        size ? RenderText(fonts_, text, *size, bold, align, wrapWidth, colour) : nullptr;
    if (surface && (surface->w > kMaxSide || surface->h > kMaxSide)) {
        // Should the estimate have been short: never a picture past the bound.
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    if (surface) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.w = surface->w;
        entry.h = surface->h;
        SDL_FreeSurface(surface);
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    auto [it, inserted] = entries_.emplace(std::move(key), entry);
    return it->second.texture ? &it->second : nullptr;
}

// Estimates the picture from font measurements alone, shrinking the size until it fits, and
// returns nothing if even the smallest size is too big.
std::optional<int> TextCache::SizeWithinBounds(const std::string& text, int pixelSize, bool bold,
                                               int wrapWidth) {
    if (text.size() > kMaxTextBytes) return std::nullopt;
    const int breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const Face face = FaceOf(text);
    pixelSize = std::clamp(pixelSize, FontLibrary::kMinPixelSize, FontLibrary::kMaxPixelSize);
    // A few tries: each brings the estimate within the bound, give or take the font's steps.
    for (int attempt = 0; attempt < 8; ++attempt) {
        TTF_Font* font = fonts_.Get(pixelSize, bold, face);
        if (!font) return pixelSize;
        const int lineWidth = TextWidth(fonts_, text, pixelSize, bold);
        // Wrapping keeps the area of the one long line; breaks between words waste some of
        // each line, hence the margin.
        const double width = wrapWidth > 0 ? std::min(lineWidth, wrapWidth) : lineWidth;
        // A line of 1000 wrapped at 300 with two breaks counts as 4 * 1.5 + 2 = 8 lines.
        const double lines =
            (wrapWidth > 0 ? std::ceil(lineWidth / std::max(width, 1.0)) * 1.5 : 1.0) + breaks;
        const double height = lines * TTF_FontLineSkip(font);
        const double over = std::max(width, height) / kMaxSide;
        if (over <= 1.0) return pixelSize;
        if (pixelSize == FontLibrary::kMinPixelSize) return std::nullopt;
        // Never below the smallest size, which then has the last word.
        pixelSize = std::clamp(static_cast<int>(pixelSize / over * 0.9), FontLibrary::kMinPixelSize,
                               pixelSize - 1);
    }
    return pixelSize;
}

void TextCache::EvictOldest() {
    // Drop the older half by last use: cheap enough at this size, and rare.
    std::vector<uint64_t> ages;
    ages.reserve(entries_.size());
    for (const auto& [key, entry] : entries_)
        ages.push_back(entry.lastUsed);
    std::nth_element(ages.begin(), ages.begin() + ages.size() / 2, ages.end());
    // The middle age goes too: of 3, 5, 7 and 9 the cut is 7 and three entries leave. Ties at the
    // cut can take more.
    const uint64_t cut = ages[ages.size() / 2];
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Textures used in the current frame are spared, as they may still be waiting to be drawn.
        // If all entries are that recent, none goes and the cache grows past its limit.
        if (it->second.lastUsed <= cut && it->second.lastUsed != frame_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace henna::sdl
