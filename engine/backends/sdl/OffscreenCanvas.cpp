/*
 * Paints a world into an SDL surface that the canvas owns, then hands the pixels out as a PNG, a
 * copy or single colours. The constructor chains surface, software renderer and WorldRenderer;
 * without a renderer, Render draws nothing and Prepare reports ready. Render leaves its result in
 * the surface, which EncodePng, Take and At read directly. PNG bytes are collected in memory
 * through a custom SDL stream.
 */
#include "engine/backends/sdl/OffscreenCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/services/Log.h"

namespace henna::sdl {

OffscreenCanvas::OffscreenCanvas(ArtLibrary& art, FontLibrary& fonts, Vec2 size, CanvasUse use)
    : camera_(size) {
    // Sides are rounded to whole pixels and held to at least 1, so 0.4 gives 1 and not 0.
    const int w = std::max(1, static_cast<int>(std::lround(size.x)));
    const int h = std::max(1, static_cast<int>(std::lround(size.y)));
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("Offscreen picture could not be made: ") + SDL_GetError());
        return;
    }
    world_ = std::make_unique<WorldRenderer>(renderer_, art, fonts);
    if (use == CanvasUse::OneOff) world_->SetResizedCopies(ResizedCopies::Prepared);
}

OffscreenCanvas::~OffscreenCanvas() {
    // Taken down in reverse order of creation: the WorldRenderer was built on the renderer, and
    // the renderer draws into the surface.
    world_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::Render(const World& world, const DrawFilter* filter) {
    if (!renderer_) return;
    world_->Draw(world, camera_, filter);
    // SDL may queue draw commands; the flush carries them out before the surface's pixels are
    // read.
    SDL_RenderFlush(renderer_);
}

bool OffscreenCanvas::Prepare(const World& world, const DrawFilter* filter,
                              std::size_t budgetPixels) {
    // With no renderer there is nothing to get ready, so the answer is true and a caller repeating
    // this until it succeeds does not wait forever.
    return !renderer_ || world_->Prepare(world, camera_, filter, budgetPixels);
}

namespace {

// An SDL stream that appends everything written to it to a string.
size_t AppendToString(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    // SDL counts objects here, not bytes; a result below count would signal a failed write.
    return count;
}

Sint64 StringSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}

Sint64 StringSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // Only "where am I" is answered: the stream only ever grows at its end.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return StringSize(rw);
    return SDL_SetError("a PNG being written cannot seek");
}

int FreeStream(SDL_RWops* rw) {
    // Frees only the stream; the string it wrote to belongs to EncodeSurfacePng.
    SDL_FreeRW(rw);
    return 0;
}

// The bytes of a PNG file of `surface`; any thread (the stream and the surface are its own).
std::optional<std::string> EncodeSurfacePng(SDL_Surface* surface, std::string& error) {
    std::string png;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error = SDL_GetError();
        return std::nullopt;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &png;
    rw->write = AppendToString;
    rw->size = StringSize;
    rw->seek = StringSeek;
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->close = FreeStream;
    // The 1 makes SDL_image close the stream through FreeStream, so rw must not be touched
    // afterwards.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0 || png.empty()) {
        error = std::string("the picture could not be encoded: ") + IMG_GetError();
        return std::nullopt;
    }
    return png;
}

}  // namespace

TakenPicture::~TakenPicture() {
    if (surface_) SDL_FreeSurface(surface_);
}

std::optional<std::string> TakenPicture::EncodePng(std::string& error) const {
    if (!surface_) {
        error = "no picture was drawn";
        return std::nullopt;
    }
    return EncodeSurfacePng(surface_, error);
}

std::optional<std::string> OffscreenCanvas::EncodePng(std::string& error) const {
    if (!surface_) {
        error = "no picture was drawn";
        return std::nullopt;
    }
    return EncodeSurfacePng(surface_, error);
}

std::unique_ptr<TakenPicture> OffscreenCanvas::Take() const {
    if (!surface_) return nullptr;
    // The duplicate has its own pixels, so a later Render does not change a picture already taken.
    SDL_Surface* copy = SDL_DuplicateSurface(surface_);
    return copy ? std::make_unique<TakenPicture>(copy) : nullptr;
}

Pixel OffscreenCanvas::At(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    // The pitch is a row's length in bytes and may include padding, so the step is made in bytes
    // before the cast: with a pitch of 2160, row 2 starts at byte 4320.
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
