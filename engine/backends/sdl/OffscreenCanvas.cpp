#include "engine/backends/sdl/OffscreenCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/services/Log.h"

namespace henna::sdl {

OffscreenCanvas::OffscreenCanvas(ArtLibrary& art, FontLibrary& fonts, Vec2 size) : camera_(size) {
    const int w = std::max(1, static_cast<int>(std::lround(size.x)));
    const int h = std::max(1, static_cast<int>(std::lround(size.y)));
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("Offscreen picture could not be made: ") + SDL_GetError());
        return;
    }
    world_ = std::make_unique<WorldRenderer>(renderer_, art, fonts);
}

OffscreenCanvas::~OffscreenCanvas() {
    world_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::Render(const World& world) {
    if (!renderer_) return;
    world_->Draw(world, camera_);
    SDL_RenderFlush(renderer_);
}

bool OffscreenCanvas::SavePng(const std::filesystem::path& file) const {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        Log::Error("Picture " + file.string() + " could not be written: " + IMG_GetError());
        return false;
    }
    return true;
}

Pixel OffscreenCanvas::At(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                        static_cast<std::ptrdiff_t>(y) * surface_->pitch);
    Pixel p;
    SDL_GetRGBA(row[x], surface_->format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

int OffscreenCanvas::width() const {
    return surface_ ? surface_->w : 0;
}
int OffscreenCanvas::height() const {
    return surface_ ? surface_->h : 0;
}

}  // namespace henna::sdl
