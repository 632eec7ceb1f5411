// The opaque middle of a picture, which hides whatever the window drew under it: every pixel
// of it must be solid, or a part under the picture would be left stale on screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/backends/sdl/ArtLibrary.h"

namespace henna::sdl {
namespace {

struct Shape {
    const char* what;
    int w, h;
    std::function<bool(int x, int y)> solid;
    int leastW, leastH;  // the middle found is at least this big; 0: none; -1: any solid one
};

bool RoundedCorners(int x, int y, int w, int h, int r) {
    const int dx = std::max({r - x, x - (w - 1 - r), 0});
    const int dy = std::max({r - y, y - (h - 1 - r), 0});
    return dx * dx + dy * dy <= r * r;
}

TEST(OpaqueInsideTest, TheMiddleFoundIsSolidThroughoutAndAsLargeAsTheShapeAllows) {
    const std::vector<Shape> shapes = {
        {"solid all over", 20, 10, [](int, int) { return true; }, 20, 10},
        {"a panel with rounded corners", 60, 40,
         [](int x, int y) { return RoundedCorners(x, y, 60, 40, 8); }, 50, 30},
        {"a frame with a see-through middle", 40, 40,
         [](int x, int y) { return x < 5 || x >= 35 || y < 5 || y >= 35; }, 0, 0},
        {"a panel with a pin hole off the middle", 40, 40,
         [](int x, int y) { return !(x == 30 && y == 12); }, -1, -1},
        {"see-through everywhere", 8, 8, [](int, int) { return false; }, 0, 0},
    };
    for (const Shape& shape : shapes) {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, shape.w, shape.h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(s);
        for (int y = 0; y < shape.h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < shape.w; ++x)
                row[x] = shape.solid(x, y) ? 0xFF336699u : 0x80336699u;
        }
        const PictureArea inside = OpaqueInside(s);
        SDL_FreeSurface(s);
        for (int y = inside.y; y < inside.y + inside.h; ++y)
            for (int x = inside.x; x < inside.x + inside.w; ++x)
                ASSERT_TRUE(shape.solid(x, y))
                    << shape.what << ": see-through at " << x << "," << y;
        if (shape.leastW == 0) {
            EXPECT_TRUE(inside.w <= 0 || inside.h <= 0) << shape.what << ": hides nothing";
        } else {
            EXPECT_GE(inside.w, shape.leastW) << shape.what;
            EXPECT_GE(inside.h, shape.leastH) << shape.what;
        }
    }
}

}  // namespace
}  // namespace henna::sdl
