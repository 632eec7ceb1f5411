// PaintedLayers: composing a painted image's picture with its mask, in place.
#include "engine/backends/sdl/PaintedLayers.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/ui/PaintedImage.h"

namespace henna::sdl {
namespace {

// Generation in the high half, index in the low half: ids that share an index but differ in
// generation get separate layers.
uint64_t KeyOf(const PaintedImage& paint) {
    const ObjectId id = paint.id();
    return (static_cast<uint64_t>(id.generation) << 32) | id.index;
}

// The mask at a texture pixel, blended between the four nearest cells, so a brush's soft edge
// stays soft however coarse the cells are.
uint32_t MaskAt(const std::vector<uint8_t>& mask, int mw, int mh, float u, float v) {
    // Clamping to the cell range makes pixels beyond the outermost cell centres take the edge
    // value, and keeps x0 and y0 valid indices.
    u = std::clamp(u, 0.0f, static_cast<float>(mw - 1));
    v = std::clamp(v, 0.0f, static_cast<float>(mh - 1));
    const int x0 = static_cast<int>(u), y0 = static_cast<int>(v);
    const int x1 = std::min(x0 + 1, mw - 1), y1 = std::min(y0 + 1, mh - 1);
    const float fx = u - static_cast<float>(x0), fy = v - static_cast<float>(y0);
    auto at = [&](int x, int y) {
        return static_cast<float>(mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(mw) +
                                       static_cast<std::size_t>(x)]);
    };
    // Blends along x in both rows, then between the rows along y. A quarter of the way from a cell
    // of 0 to one of 200 gives 50.
    const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
    const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
    return static_cast<uint32_t>(std::lround(top + (bottom - top) * fy));
}

}  // namespace

// Must run while renderer_ still exists, since SDL destroys a renderer's textures along with it.
PaintedLayers::~PaintedLayers() {
    for (auto& [key, layer] : layers_)
        Free(layer);
}

void PaintedLayers::Free(Layer& layer) {
    if (layer.texture) SDL_DestroyTexture(layer.texture);
    // The base may be the caller's own surface, borrowed when no conversion was needed; only a
    // base made here is freed.
    if (layer.base && layer.base != layer.source) SDL_FreeSurface(layer.base);
    layer = {};
}

// Returns the composed texture for one painted image, kept between calls. A changed source pointer
// or size rebuilds everything; a changed mask revision recomposes only the touched area; otherwise
// the texture is returned as it is. The layer keeps ownership, so callers must not destroy it.
SDL_Texture* PaintedLayers::Texture(const PaintedImage& paint, SDL_Surface* source, int w, int h) {
    if (!source || w <= 0 || h <= 0 || paint.mask().empty()) return nullptr;
    Layer& layer = layers_[KeyOf(paint)];
    layer.lastFrame = frame_;
    if (layer.source != source || layer.w != w || layer.h != h || !layer.texture) {
        // A new picture or size: the base is made again and the whole texture composed.
        Free(layer);
        // Free has just reset the whole layer, including the frame stamp set above; without a
        // fresh stamp EndFrame could drop the layer while it is in use.
        layer.lastFrame = frame_;
        layer.source = source;
        layer.w = w;
        layer.h = h;
        const bool asIs =
            source->w == w && source->h == h && source->format->format == SDL_PIXELFORMAT_ARGB8888;
        // A source that already fits is borrowed, not copied. Later calls read it again only when
        // the caller passes the same pointer, so it must stay alive for as long as that goes on.
        layer.base = asIs ? source : ResampleSurface(source, w, h);
        if (layer.base && layer.base->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted =
                SDL_ConvertSurfaceFormat(layer.base, SDL_PIXELFORMAT_ARGB8888, 0);
            // The source belongs to the caller, so only an intermediate resampled surface is freed
            // after conversion.
            if (layer.base != source) SDL_FreeSurface(layer.base);
            layer.base = converted;
        }
        if (layer.base)
            layer.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STATIC, w, h);
        if (!layer.texture) {
            Free(layer);
            // Erasing the entry leaves the layer reference dangling, so nothing may use it after
            // this. The next call starts from scratch.
            layers_.erase(KeyOf(paint));
            return nullptr;
        }
        SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_BLEND);
        Compose(layer, paint, 0, 0, w, h);
        layer.revision = paint.revision();
        return layer.texture;
    }
    if (layer.revision != paint.revision()) {
        const MaskCells cells = paint.ChangedSince(layer.revision);
        if (!cells.empty()) {
            // The pixels over the changed cells, one cell wider each way for the blending.
            const float sx = static_cast<float>(w) / static_cast<float>(paint.maskWidth());
            const float sy = static_cast<float>(h) / static_cast<float>(paint.maskHeight());
            // With 4 pixels per cell, cells.x0 = 10 and cells.x1 = 12 give pixels 36 up to, but
            // not including, 52. Without the extra cell, neighbouring pixels that blend in a
            // changed cell would keep their old alpha.
            const int x0 = std::max(0, static_cast<int>(std::floor((cells.x0 - 1) * sx)));
            const int y0 = std::max(0, static_cast<int>(std::floor((cells.y0 - 1) * sy)));
            const int x1 = std::min(w, static_cast<int>(std::ceil((cells.x1 + 1) * sx)));
            const int y1 = std::min(h, static_cast<int>(std::ceil((cells.y1 + 1) * sy)));
            Compose(layer, paint, x0, y0, x1, y1);
        }
        // Recorded even when no cells changed, so the same revision is not asked about again.
        layer.revision = paint.revision();
    }
    return layer.texture;
}

void PaintedLayers::Compose(Layer& layer, const PaintedImage& paint, int x0, int y0, int x1,
                            int y1) {
    if (x0 >= x1 || y0 >= y1) return;
    const int mw = paint.maskWidth(), mh = paint.maskHeight();
    const std::vector<uint8_t>& mask = paint.mask();
    const float su = static_cast<float>(mw) / static_cast<float>(layer.w);
    const float sv = static_cast<float>(mh) / static_cast<float>(layer.h);
    const int rw = x1 - x0;
    std::vector<uint32_t> pixels(static_cast<std::size_t>(rw) * static_cast<std::size_t>(y1 - y0));
    SDL_Surface* base = layer.base;
    // Some surfaces, such as RLE-encoded ones, have valid pixels only while locked; the flag makes
    // sure that only a successful lock is undone.
    const bool locked = SDL_MUSTLOCK(base) && SDL_LockSurface(base) == 0;
    for (int y = y0; y < y1; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(base->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * base->pitch);
        // Maps pixel centres onto cell centres. At 4 pixels per cell, y = 2 gives 2.5 * 0.25 - 0.5
        // = 0.125, while y = 0 gives -0.375, which MaskAt clamps to 0.
        const float v = (static_cast<float>(y) + 0.5f) * sv - 0.5f;
        uint32_t* out =
            pixels.data() + static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(rw);
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            // A fully transparent pixel stays so under any mask value, so the blending is skipped.
            const uint32_t m =
                a == 0 ? 0 : MaskAt(mask, mw, mh, (static_cast<float>(x) + 0.5f) * su - 0.5f, v);
            // Only alpha is scaled; the colour stays unmultiplied, as SDL_BLENDMODE_BLEND expects.
            // Adding 127 rounds to nearest: alpha 200 under mask 128 gives 25727 / 255 = 100.
            out[x - x0] = (p & 0x00FFFFFFu) | (((a * m + 127) / 255) << 24);
        }
    }
    if (locked) SDL_UnlockSurface(base);
    const SDL_Rect rect{x0, y0, rw, y1 - y0};
    // The buffer holds just the rectangle, so its pitch is rw * 4 bytes and not the texture's full
    // width.
    SDL_UpdateTexture(layer.texture, &rect, pixels.data(), rw * 4);
    composed_ += pixels.size();
}

// Ends a frame and drops layers that Texture has not been asked for in more than kKeepFrames
// frames. A layer dropped here is composed in full if its image comes back.
void PaintedLayers::EndFrame() {
    ++frame_;
    for (auto it = layers_.begin(); it != layers_.end();) {
        if (frame_ - it->second.lastFrame > kKeepFrames) {
            Free(it->second);
            // Erasing invalidates the current iterator, so the loop goes on from the one erase
            // returns.
            it = layers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace henna::sdl
