// Pictures from outside the game's art (the photo folder, where anything may lie under a
// photo's name) are read only when they are PNGs of a size the game shows: a small file that
// unpacks to gigabytes, or another format, is a placeholder with a warning.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/OutsidePicture.h"
#include "engine/media/Sprite.h"
#include "engine/services/Log.h"
#include "tests/engine/backends/sdl/RenderFixture.h"

namespace henna::sdl {
namespace {

TEST(OutsidePicture, OnlyPngsOfAShownSizeAreRead) {
    testing::TempArt folder;
    constexpr int kMax = kMaxOutsidePictureSide;
    struct Case {
        const char* name;
        int w, h;
        bool read;
    };
    const Case cases[] = {
        {"small", 64, 32, true},
        {"widest-shown", kMax, 1, true},
        {"too-wide", kMax + 1, 1, false},
        {"too-tall", 1, kMax + 1, false},
    };
    for (const Case& c : cases)
        folder.Solid(c.name, c.w, c.h, 0xff336699);
    // A picture in another format under a photo's name.
    SDL_Surface* bitmap = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(SDL_SaveBMP(bitmap, (folder.dir() / "bitmap.png").string().c_str()), 0);
    SDL_FreeSurface(bitmap);

    ArtLibrary art(folder.dir());
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpritePicture* picture =
            art.Find(Sprite::FromFile(folder.dir() / (std::string(c.name) + ".png")).name);
        EXPECT_EQ(picture != nullptr, c.read);
        if (picture) {
            EXPECT_EQ(picture->width(), c.w);
        }
    }
    EXPECT_EQ(art.Find(Sprite::FromFile(folder.dir() / "bitmap.png").name), nullptr);
    EXPECT_EQ(log.Count("is not shown"), 3) << "one warning for each picture not read";
    // The game's own art is its own: the size rule is for pictures from outside.
    EXPECT_NE(art.Find("too-wide"), nullptr);
}

}  // namespace
}  // namespace henna::sdl
