#include "engine/backends/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/backends/sdl/FontLibrary.h"
#include "engine/ui/PathBreaks.h"

namespace henna::sdl {

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold,
                                  TextAlign align, int wrapWidth, uint32_t rgb) {
    if (text.empty()) return nullptr;
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pixelSize) + (bold ? "b" : "r") +
           std::to_string(static_cast<int>(align)) + "w" + std::to_string(wrapWidth) + "c" +
           std::to_string(rgb);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    if (entries_.size() >= kMaxEntries) EvictOldest();

    TextTexture entry;
    entry.lastUsed = frame_;
    if (TTF_Font* font = fonts_.Get(pixelSize, bold)) {
        TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
        const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                               static_cast<Uint8>(rgb), 255};
        const std::string lines =
            BreakPathsAtSeparators(text, wrapWidth, [font](std::string_view part) {
                int w = 0;
                int h = 0;
                return TTF_SizeUTF8(font, std::string(part).c_str(), &w, &h) == 0 ? w : 0;
            });
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
            font, lines.c_str(), colour, static_cast<Uint32>(std::max(0, wrapWidth)));
        if (surface) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.w = surface->w;
            entry.h = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
    }
    auto [it, inserted] = entries_.emplace(std::move(key), entry);
    return it->second.texture ? &it->second : nullptr;
}

void TextCache::EvictOldest() {
    // Drop the older half by last use: cheap enough at this size, and rare.
    std::vector<uint64_t> ages;
    ages.reserve(entries_.size());
    for (const auto& [key, entry] : entries_)
        ages.push_back(entry.lastUsed);
    std::nth_element(ages.begin(), ages.begin() + ages.size() / 2, ages.end());
    const uint64_t cut = ages[ages.size() / 2];
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUsed <= cut && it->second.lastUsed != frame_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace henna::sdl
