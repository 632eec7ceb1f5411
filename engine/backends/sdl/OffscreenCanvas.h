// OffscreenCanvas: draws a world into a picture in memory with SDL's software renderer.
//
// Needs no display and no video driver: screenshots, render tests and the render benchmark
// use it. The canvas has its own camera (default 540 x 960 pixels, canvas points = pixels).
// A canvas for one-off pictures (photos) makes no resized copies of pictures while it draws;
// it uses those Prepare had made ahead on workers, so every picture draws as quickly, and the
// same.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/backends/sdl/WorldRenderer.h"
#include "engine/core/Math.h"
#include "engine/input/Camera.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace henna::sdl {

class ArtLibrary;
class FontLibrary;

/// One pixel's colour, 0..255 per channel.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Pixel, Pixel) = default;
};

/// A picture taken off a canvas: its own pixels, to encode on any thread.
class TakenPicture {
  public:
    explicit TakenPicture(SDL_Surface* surface) : surface_(surface) {}
    ~TakenPicture();
    TakenPicture(const TakenPicture&) = delete;
    TakenPicture& operator=(const TakenPicture&) = delete;
    /// The bytes of a PNG file of it; nothing (with `error` set) on failure. Any thread.
    [[nodiscard]] std::optional<std::string> EncodePng(std::string& error) const;

  private:
    SDL_Surface* surface_;
};

/// How a canvas is used: drawn again and again (screenshots), or once per picture (photos).
enum class CanvasUse { Repeated, OneOff };

class OffscreenCanvas {
  public:
    /// A `size` pixel picture; the libraries must outlive the canvas.
    OffscreenCanvas(ArtLibrary& art, FontLibrary& fonts, Vec2 size = Camera::kCanvasSize,
                    CanvasUse use = CanvasUse::Repeated);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    /// False when the picture or its renderer could not be made (then nothing draws).
    [[nodiscard]] bool ok() const { return renderer_ != nullptr; }
    /// Draws the world as it stands now.
    void Render(const World& world, const DrawFilter* filter = nullptr);
    /// Gets the next Render of the same picture ready (WorldRenderer::Prepare); true once it
    /// is.
    bool Prepare(const World& world, const DrawFilter* filter, std::size_t budgetPixels);
    /// The last picture as the bytes of a PNG file; nothing (with `error` set) on failure.
    [[nodiscard]] std::optional<std::string> EncodePng(std::string& error) const;
    /// A copy of the last picture, to encode elsewhere; nullptr when there is none.
    [[nodiscard]] std::unique_ptr<TakenPicture> Take() const;
    /// Colour at a pixel of the last picture (transparent black outside it).
    [[nodiscard]] Pixel At(int x, int y) const;
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    [[nodiscard]] const Camera& camera() const { return camera_; }
    [[nodiscard]] const RenderStats& stats() const { return renderer_ ? world_->stats() : none_; }
    /// The renderer drawing the picture; nullptr when there is none (see ok()).
    [[nodiscard]] const WorldRenderer* worldRenderer() const {
        return renderer_ ? world_.get() : nullptr;
    }

  private:
    Camera camera_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<WorldRenderer> world_;
    RenderStats none_;
};

}  // namespace henna::sdl
