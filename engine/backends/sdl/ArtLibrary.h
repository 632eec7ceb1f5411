// ArtLibrary: the game's pictures, read from <art folder>/<name>.png on first use.
//
// Each picture keeps a chain of halved copies (made on demand, alpha-weighted) so that a
// sprite drawn at its natural size on the canvas is a plain copy rather than a rescale: the
// art is rendered at twice its canvas size. Pictures live in memory (SDL surfaces); each
// renderer makes its own textures from them. A missing picture is logged once.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Surface;

namespace henna::sdl {

/// One picture and its halved copies; level 0 is the file as read.
struct SpritePicture {
    std::vector<SDL_Surface*> levels;  ///< owned; level i is 1/2^i of level 0
    bool opaque = false;               ///< every pixel has full alpha
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
};

class ArtLibrary {
  public:
    /// Pictures are read from `artDir`; an empty path means the built-in art folder.
    explicit ArtLibrary(std::filesystem::path artDir = {});
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    /// The picture named so, or nullptr when there is no such file (logged once per name).
    [[nodiscard]] SpritePicture* Find(const std::string& name);
    /// Level `level` of a picture (made now if needed); the smallest one if `level` is past it.
    [[nodiscard]] SDL_Surface* Level(SpritePicture& picture, int level);
    /// The level whose size is the smallest still at least `w` x `h` pixels.
    [[nodiscard]] int LevelFor(SpritePicture& picture, float w, float h);

    [[nodiscard]] const std::filesystem::path& folder() const { return dir_; }
    /// Names that were asked for and had no picture.
    [[nodiscard]] const std::set<std::string>& missing() const { return missing_; }

  private:
    std::filesystem::path dir_;
    std::unordered_map<std::string, std::unique_ptr<SpritePicture>> pictures_;
    std::set<std::string> missing_;
};

/// Halves a 32-bit ARGB surface (alpha-weighted 2 x 2 average); the caller owns the result.
SDL_Surface* HalveSurface(SDL_Surface* source);
/// Resizes a 32-bit ARGB surface to `w` x `h` by area averaging (alpha-weighted, so no dark
/// fringes); the caller owns the result. nullptr when the size is not positive.
SDL_Surface* ResampleSurface(SDL_Surface* source, int w, int h);

}  // namespace henna::sdl
