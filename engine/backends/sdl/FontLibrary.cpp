/*
 * Opens fonts on demand and keeps them open until the library is destroyed. Get holds the size
 * within its range, looks in the cache and, on a miss, asks FileOf for a path and opens it with
 * SDL_ttf. Callers only borrow the returned pointer, because the destructor closes the fonts.
 */
#include "engine/backends/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <system_error>

#include "engine/services/Log.h"

namespace henna::sdl {
namespace {

namespace fs = std::filesystem;

// The error_code overload keeps a missing or unreadable folder from throwing; it simply counts as
// no file.
bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The first of `names` found in `dir`.
fs::path FirstIn(const fs::path& dir, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (IsFile(dir / name)) return dir / name;
    return {};
}

}  // namespace

const std::vector<fs::path>& FontLibrary::SystemDevanagariFolders() {
    static const std::vector<fs::path> folders = {"/usr/share/fonts/truetype/noto",
                                                  "/usr/share/fonts/truetype/lohit-devanagari"};
    return folders;
}

FontLibrary::FontLibrary(fs::path fontDir) : dir_(std::move(fontDir)) {}

FontLibrary::~FontLibrary() {
    // Once SDL_ttf has been shut down its fonts can no longer be closed, so they are left alone.
    if (!TTF_WasInit()) return;
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

fs::path FontLibrary::FileOf(Face face, bool bold) const {
    // The Latin path is returned without checking that it exists, so an empty result can only come
    // from a Devanagari lookup.
    if (face == Face::Latin) return dir_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    std::vector<fs::path> dirs{dir_};
    for (const fs::path& d : SystemDevanagariFolders())
        dirs.push_back(d);
    // The folder outranks the name: Lohit in fontDir wins over Noto in a system folder.
    for (const fs::path& d : dirs) {
        fs::path found =
            bold ? FirstIn(d, {"NotoSansDevanagari-Bold.ttf"})
                 : FirstIn(d, {"NotoSansDevanagari-Regular.ttf", "Lohit-Devanagari.ttf"});
        if (!found.empty()) return found;
    }
    return {};
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold, Face face) {
    // Clamping before the key is built lets requests for 500 and 400 share one font.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const auto key = std::make_tuple(pixelSize, bold, face);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    fs::path file = FileOf(face, bold);
    // A face shipped in one weight (the browser build's Devanagari) is made bold by FreeType.
    const bool synthetic = bold && face == Face::Devanagari && file.empty();
    if (synthetic) file = FileOf(face, false);
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), pixelSize);
    bool& reported = reportedMissing_[static_cast<int>(face)][bold ? 1 : 0];
    if (!font && !reported) {
        reported = true;
        if (file.empty())
            Log::Error(std::string("No Devanagari font was found (install fonts-noto-core); ") +
                       "Hindi texts are not drawn");
        else
            Log::Error("Font " + file.string() + " could not be opened (" + TTF_GetError() +
                       "); texts in it are not drawn");
    }
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (synthetic) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A null is cached too, so a failed face is not looked up on disk again at that size and
    // weight.
    fonts_[key] = font;
    return font;
}

}  // namespace henna::sdl
