#include "engine/backends/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/services/Log.h"

namespace henna::sdl {

FontLibrary::FontLibrary(std::filesystem::path fontDir) : dir_(std::move(fontDir)) {}

FontLibrary::~FontLibrary() {
    if (!TTF_WasInit()) return;
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 4, 400);
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::filesystem::path file = dir_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!font && !reportedMissing_[bold ? 1 : 0]) {
        reportedMissing_[bold ? 1 : 0] = true;
        Log::Error("Font " + file.string() + " could not be opened (" + TTF_GetError() +
                   "); texts in it are not drawn");
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[key] = font;
    return font;
}

}  // namespace henna::sdl
