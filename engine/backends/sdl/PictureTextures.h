// PictureTextures: the textures a WorldRenderer draws pictures from, kept between frames.
//
// Three kinds: one texture per picture (a surface of the art library, a built-in picture);
// on a software renderer, resized copies of pictures at the size they are drawn (a plain copy
// draws many times quicker than a scaled blend, but making one takes a while, so a copy is
// made only for a size asked for in two frames running, and the copies are kept within a
// pixel budget, least recently used going first); and pictures of translucent flat panels'
// colours. Copies can be made on workers: they come back between frames and become textures
// a few at a time, when the owner takes them in (it must then draw everything they are drawn
// in). Main thread only; the renderer and the surfaces must outlive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/services/Background.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace henna::sdl {

/// When a software renderer makes its resized copies of pictures.
enum class ResizedCopies {
    InFrame,   ///< in the frame a size is asked for the second time running (screenshots)
    OnWorker,  ///< on a worker, the scaled picture drawn until the copy is there (the window)
    Prepared,  ///< only those Prepare made ahead (photos: each drawn quickly, and the same)
    Never,     ///< never
};

/// A picture a drawing would use, noted by a walk that draws nothing.
struct PictureWish {
    SDL_Surface* surface;
    int w, h;   ///< the size it would be drawn from
    bool copy;  ///< true: a resized copy of that size; false: the picture itself
};

class PictureTextures {
  public:
    explicit PictureTextures(SDL_Renderer* renderer);
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    /// The texture of `surface`, made the first time it is asked for; nullptr for none.
    SDL_Texture* TextureOf(SDL_Surface* surface);
    /// A copy of `surface` resized to `w` x `h`, or nullptr while there is none (draw the
    /// picture scaled): made as `copies()` says, once that size has been asked for in two
    /// frames running (sizes that change every frame, as in a tween, are not worth copying).
    SDL_Texture* ResizedTexture(SDL_Surface* surface, int w, int h);
    /// The picture of a flat panel of colour `rgb` (0xRRGGBB) and `w` x `h` pixels, kept for
    /// the next frames; nullptr when it is too large or could not be made.
    SDL_Texture* PanelTexture(int w, int h, uint32_t rgb);

    /// Copies back from the workers become textures, a few at a time; returns how many did.
    /// Where a picture was drawn scaled it is drawn from its copy from now on, a little
    /// differently: the caller draws all of those places again.
    int AdoptArrived();
    /// Starts a frame (the two frames running that a size must be asked for in).
    void BeginFrame();
    /// Gets what `wishes` name ready for a later drawing: copies back from the workers and up
    /// to `budgetPixels` of the wished pictures become textures, and the copies wished for in
    /// two calls running are made on workers (in runs that must play out the same every time
    /// they come in exactly a frame later). True once everything wished for is there.
    bool Prepare(const std::vector<PictureWish>& wishes, std::size_t budgetPixels);

    [[nodiscard]] ResizedCopies copies() const { return copies_; }
    void SetResizedCopies(ResizedCopies when) { copies_ = when; }
    /// Resized copies being made on a worker now.
    [[nodiscard]] std::size_t resizing() const { return resizing_.size(); }

  private:
    struct ResizedKey {
        SDL_Surface* surface;
        int w, h;
        friend bool operator==(const ResizedKey&, const ResizedKey&) = default;
    };
    // The sizes are packed into 64 bits, then hashed down: size_t has only 32 in the browser.
    struct ResizedKeyHash {
        std::size_t operator()(const ResizedKey& k) const {
            const uint64_t size =
                uint64_t{static_cast<uint32_t>(k.w)} << 32 | static_cast<uint32_t>(k.h);
            return std::hash<const void*>()(k.surface) ^ std::hash<uint64_t>()(size);
        }
    };
    struct Resized {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
        std::size_t pixels = 0;
    };
    struct PanelKey {
        int w, h;
        uint32_t rgb;
        friend bool operator==(const PanelKey&, const PanelKey&) = default;
    };
    struct PanelKeyHash {
        std::size_t operator()(const PanelKey& k) const {
            const uint64_t size = uint64_t{static_cast<uint32_t>(k.w)} << 40 ^
                                  uint64_t { static_cast<uint32_t>(k.h) } << 24;
            return std::hash<uint64_t>()(size ^ k.rgb);
        }
    };

    /// Resizes `surface` on a worker; the copy joins `arrived_` when it is done.
    void ResizeOnWorker(const ResizedKey& key, ReportAt at);
    /// Keeps a resized copy made for `key` (frees the surface).
    SDL_Texture* AdoptResized(const ResizedKey& key, SDL_Surface* copy);
    void EvictResized();

    SDL_Renderer* renderer_;
    std::unordered_map<SDL_Surface*, SDL_Texture*> textures_;
    uint64_t frame_ = 0;
    std::unordered_map<ResizedKey, Resized, ResizedKeyHash> resized_;
    std::unordered_map<ResizedKey, uint64_t, ResizedKeyHash> askedAt_;
    std::unordered_map<ResizedKey, uint64_t, ResizedKeyHash> preparedAt_;  ///< by Prepare
    uint64_t prepares_ = 0;
    std::unordered_set<ResizedKey, ResizedKeyHash> resizing_;  ///< on a worker now
    std::deque<std::pair<ResizedKey, SDL_Surface*>> arrived_;  ///< back, not yet textures
    ResizedCopies copies_ = ResizedCopies::InFrame;
    // Cleared when these textures go, so a copy finished afterwards is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::size_t resizedPixels_ = 0;
    std::unordered_map<PanelKey, SDL_Texture*, PanelKeyHash> panels_;
};

}  // namespace henna::sdl
