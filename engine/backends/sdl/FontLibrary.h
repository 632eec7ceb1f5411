// FontLibrary: the shipped typeface (DejaVu Sans, regular and bold) opened at pixel sizes.
//
// Fonts are read from <assets>/fonts; one open font per (size, weight). A missing font file
// is logged once and texts are then not drawn.
#pragma once

#include <filesystem>
#include <map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace henna::sdl {

class FontLibrary {
  public:
    /// Fonts come from `fontDir` (DejaVuSans.ttf and DejaVuSans-Bold.ttf).
    explicit FontLibrary(std::filesystem::path fontDir);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The font at `pixelSize` (held to 4..400), or nullptr when its file cannot be opened.
    [[nodiscard]] TTF_Font* Get(int pixelSize, bool bold);

  private:
    std::filesystem::path dir_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool reportedMissing_[2] = {false, false};
};

}  // namespace henna::sdl
