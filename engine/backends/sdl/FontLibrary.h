// FontLibrary: the game's typefaces opened at pixel sizes.
//
// Latin texts (every language but Hindi, and the digits and signs of all of them) use the
// shipped DejaVu Sans from <assets>/fonts. Devanagari uses Noto Sans Devanagari: from
// <assets>/fonts when a build ships it there (the browser build does), else from the system
// (Debian's fonts-noto-core, which the game's package depends on), else Lohit Devanagari
// (fonts-lohit-deva). A face without a bold file is made bold by FreeType. One open font per
// (face, size, weight); a face whose file cannot be opened is logged once and its texts are
// then not drawn.
#pragma once

#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace henna::sdl {

/// A typeface of the game, by the script it is for.
enum class Face { Latin = 0, Devanagari = 1 };

class FontLibrary {
  public:
    /// Fonts come from `fontDir` (DejaVuSans.ttf and DejaVuSans-Bold.ttf, and
    /// NotoSansDevanagari-Regular.ttf where a build ships it), then from the system's folders.
    explicit FontLibrary(std::filesystem::path fontDir);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The smallest and largest pixel sizes fonts are opened at.
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 400;

    /// The font at `pixelSize` (held to kMinPixelSize..kMaxPixelSize), or nullptr when its file
    /// cannot be opened.
    [[nodiscard]] TTF_Font* Get(int pixelSize, bool bold, Face face = Face::Latin);
    /// The file a face is read from (regular weight), empty when none is found.
    [[nodiscard]] std::filesystem::path FileOf(Face face, bool bold) const;

    /// Where the system keeps the Devanagari faces, most wanted first (regular, then bold).
    static const std::vector<std::filesystem::path>& SystemDevanagariFolders();

  private:
    std::filesystem::path dir_;
    std::map<std::tuple<int, bool, Face>, TTF_Font*> fonts_;
    bool reportedMissing_[2][2] = {{false, false}, {false, false}};
};

}  // namespace henna::sdl
