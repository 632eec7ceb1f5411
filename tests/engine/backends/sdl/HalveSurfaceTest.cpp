// A picture's halved copy: each pixel is the alpha-weighted average of the four under it, so
// solid areas, empty areas and soft edges all halve the same way whatever path a pixel takes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <random>

#include "engine/backends/sdl/ArtLibrary.h"

namespace henna::sdl {
namespace {

Uint32 At(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

// The weighted average of a 2 x 2 block, rounded to nearest.
Uint32 Average(const Uint32 (&quad)[4]) {
    Uint32 sa = 0, sum[3] = {0, 0, 0};
    for (const Uint32 p : quad) {
        const Uint32 a = p >> 24;
        sa += a;
        for (int c = 0; c < 3; ++c)
            sum[c] += ((p >> (16 - 8 * c)) & 0xFF) * a;
    }
    Uint32 out = ((sa + 2) / 4) << 24;
    for (int c = 0; c < 3; ++c)
        out |= (sa ? (sum[c] + sa / 2) / sa : 0) << (16 - 8 * c);
    return out;
}

TEST(HalveSurfaceTest, EveryPixelIsTheAlphaWeightedAverageOfTheFourUnderIt) {
    constexpr int kW = 64, kH = 48;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(s);
    std::mt19937 random(7);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Bands of solid, empty and soft pixels, with blocks that mix them.
            const int band = (x / 8 + y / 6) % 4;
            const Uint32 alpha = band == 0   ? 255
                                 : band == 1 ? 0
                                 : band == 2 ? random() % 256
                                             : (random() % 2) * 255;
            const Uint32 rgb = random() & 0xFFFFFF;
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                alpha << 24 | rgb;
        }
    SDL_Surface* half = HalveSurface(s);
    ASSERT_TRUE(half);
    ASSERT_EQ(half->w, kW / 2);
    ASSERT_EQ(half->h, kH / 2);
    for (int y = 0; y < half->h; ++y)
        for (int x = 0; x < half->w; ++x) {
            const Uint32 quad[4] = {At(s, 2 * x, 2 * y), At(s, 2 * x + 1, 2 * y),
                                    At(s, 2 * x, 2 * y + 1), At(s, 2 * x + 1, 2 * y + 1)};
            ASSERT_EQ(At(half, x, y), Average(quad)) << "at " << x << "," << y;
        }
    SDL_FreeSurface(half);
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace henna::sdl
