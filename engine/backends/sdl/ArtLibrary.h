// ArtLibrary: the game's pictures, read from <art folder>/<name>.png on first use.
//
// Each picture keeps a chain of halved copies (made on demand, alpha-weighted) so that a
// sprite drawn at its natural size on the canvas is a plain copy rather than a rescale: the
// art is rendered at twice its canvas size. Pictures live in memory (SDL surfaces); each
// renderer makes its own textures from them. A missing picture is logged once.
//
// Preload reads pictures on workers before a scene needs them (a scene being prepared): they
// join the library, with their whole chain of halved copies, at the start of a frame once
// read, so the scene's first frames draw them without reading a file. Everything else is main
// thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/services/Background.h"

struct SDL_Surface;
struct SDL_PixelFormat;

namespace henna::sdl {

/// A rectangle of a picture's pixels.
struct PictureArea {
    int x = 0, y = 0, w = 0, h = 0;
};

/// One picture and its halved copies; level 0 is the file as read.
struct SpritePicture {
    std::vector<SDL_Surface*> levels;  ///< owned; level i is 1/2^i of level 0
    bool opaque = false;               ///< every pixel has full alpha
    /// A rectangle of level 0 whose every pixel has full alpha (empty when the picture's
    /// middle is see-through): what the picture hides of whatever is drawn under it.
    PictureArea opaqueInside;
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    /// Shrinks a w x h rectangle to the picture's own shape, as an image that keeps its aspect
    /// is drawn: the largest such rectangle inside it. Nothing for an empty picture or rectangle.
    void FitInside(float& w, float& h) const;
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
    /// The picture named so if it has been read already; never reads one.
    [[nodiscard]] const SpritePicture* Loaded(const std::string& name) const;
    /// Level `level` of a picture (made now if needed); the smallest one if `level` is past it.
    [[nodiscard]] SDL_Surface* Level(SpritePicture& picture, int level);
    /// The level whose size is the smallest still at least `w` x `h` pixels.
    [[nodiscard]] int LevelFor(SpritePicture& picture, float w, float h);
    /// Reads on workers every picture among `names` that has a file and is neither in the
    /// library nor being read; names without a file are passed over quietly. Returns the
    /// jobs started (Background), one per picture.
    std::vector<Background::JobId> Preload(const std::vector<std::string>& names);
    /// Pictures being read by Preload now.
    [[nodiscard]] std::size_t preloading() const { return preloading_.size(); }

    [[nodiscard]] const std::filesystem::path& folder() const { return dir_; }
    /// Names that were asked for and had no picture.
    [[nodiscard]] const std::set<std::string>& missing() const { return missing_; }

  private:
    std::filesystem::path dir_;
    [[nodiscard]] std::filesystem::path FileFor(const std::string& name) const;

    std::unordered_map<std::string, std::unique_ptr<SpritePicture>> pictures_;
    std::set<std::string> missing_;
    std::set<std::string> preloading_;
    std::vector<SDL_PixelFormat*> heldFormats_;
    // Cleared when the library goes, so a picture read afterwards is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// The opaque rectangle around the middle of a 32-bit ARGB surface (see opaqueInside).
PictureArea OpaqueInside(SDL_Surface* s);
/// Halves a 32-bit ARGB surface (alpha-weighted 2 x 2 average); the caller owns the result.
SDL_Surface* HalveSurface(SDL_Surface* source);
/// Resizes a 32-bit ARGB surface to `w` x `h` by area averaging (alpha-weighted, so no dark
/// fringes); the caller owns the result. nullptr when the size is not positive.
SDL_Surface* ResampleSurface(SDL_Surface* source, int w, int h);

}  // namespace henna::sdl
