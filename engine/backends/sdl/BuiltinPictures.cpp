/*
 * Builds three small white pictures in memory, pixel by pixel. The public functions hand
 * WhiteWithAlpha a size and a function from position to opacity; the shape lives in alpha alone,
 * so a colour modulation can tint it later. Each call makes a new surface that the caller owns, or
 * returns null when SDL cannot create one.
 */
#include "engine/backends/sdl/BuiltinPictures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace henna::sdl {
namespace {

template <class AlphaAt>
SDL_Surface* WhiteWithAlpha(int w, int h, AlphaAt alphaAt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        // Rows lie pitch bytes apart, which may be more than w * 4, so the address is worked out
        // in bytes before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < w; ++x) {
            const float a = std::clamp(alphaAt(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            row[x] = (static_cast<Uint32>(std::lround(a * 255.0f)) << 24) | 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

}  // namespace

SDL_Surface* MakePlaceholderSurface() {
    constexpr int kSize = 64;
    constexpr float kRadius = 14.0f;
    constexpr float kRim = 3.0f;
    return WhiteWithAlpha(kSize, kSize, [](float x, float y) {
        // Signed distance to a rounded square: negative inside.
        const float half = kSize * 0.5f;
        const float qx = std::fabs(x - half) - (half - kRadius);
        const float qy = std::fabs(y - half) - (half - kRadius);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        // At the centre d is -18 - 14 = -32; halfway along an edge it is 14 - 14 = 0.
        const float d = outside + std::min(std::max(qx, qy), 0.0f) - kRadius;
        const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
        const float rim = std::clamp(d + kRim + 0.5f, 0.0f, 1.0f);
        return coverage * (0.45f + 0.45f * rim);
    });
}

SDL_Surface* MakeSparkleSurface() {
    constexpr int kSize = 32;
    return WhiteWithAlpha(kSize, kSize, [](float x, float y) {
        const float u = (x - kSize * 0.5f) / (kSize * 0.5f);
        const float v = (y - kSize * 0.5f) / (kSize * 0.5f);
        const float r2 = u * u + v * v;
        const float glow = std::exp(-r2 * 6.0f) * 0.8f;
        // Near the centre glow and arms approach 0.8 + 2, which WhiteWithAlpha clamps to 1.
        const float arms = std::exp(-std::fabs(u) * 14.0f) * std::max(0.0f, 1.0f - std::fabs(v)) +
                           std::exp(-std::fabs(v) * 14.0f) * std::max(0.0f, 1.0f - std::fabs(u));
        return glow + arms;
    });
}

SDL_Surface* MakeWhiteSurface() {
    return WhiteWithAlpha(4, 4, [](float, float) { return 1.0f; });
}

}  // namespace henna::sdl
