// RenderFixture: a headless test world with an offscreen canvas to draw it on, and a
// throwaway art folder the test can paint pictures into.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/backends/sdl/SdlLibraries.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"

namespace henna::sdl::testing {

/// A folder of pictures made by the test, removed afterwards.
class TempArt {
  public:
    TempArt() {
        static std::atomic<int> n{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("henna-art-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        std::filesystem::create_directories(dir_);
    }
    ~TempArt() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempArt(const TempArt&) = delete;
    TempArt& operator=(const TempArt&) = delete;

    /// Writes <name>.png: `w` x `h` pixels of one colour (0xAARRGGBB).
    void Solid(const std::string& name, int w, int h, Uint32 argb) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        IMG_SavePNG(s, (dir_ / (name + ".png")).string().c_str());
        SDL_FreeSurface(s);
    }
    [[nodiscard]] const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

class RenderFixture : public ::testing::Test {
  protected:
    RenderFixture()
        : art(artDir.dir()),
          fonts(std::filesystem::path(HENNA_SOURCE_DIR) / "assets" / "fonts"),
          canvas(std::make_unique<OffscreenCanvas>(art, fonts)) {}

    void SetUp() override { ASSERT_TRUE(libraries.ok()) << libraries.error(); }

    /// A root object covering `rect` (centre, size) with an Image of that colour.
    Image* Panel(const std::string& name, Vec2 centre, Vec2 size, Color color,
                 GameObject* parent = nullptr) {
        GameObject* o = tw.Create(name, parent);
        o->transform().SetPosition({centre.x, centre.y, 0});
        o->transform().SetSize(size);
        Image* image = o->AddComponent<Image>();
        image->color = color;
        return image;
    }
    /// Draws the world as it is now and returns the pixel at a canvas point.
    Pixel DrawAndRead(Vec2 point) {
        canvas->Render(tw.world());
        return canvas->At(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    Pixel Read(Vec2 point) const {
        return canvas->At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    SdlLibraries libraries;
    TempArt artDir;
    ArtLibrary art;
    FontLibrary fonts;
    TestWorld tw;
    std::unique_ptr<OffscreenCanvas> canvas;
};

/// True when two pixels differ by more than `tolerance` in some channel.
inline bool Differs(Pixel a, Pixel b, int tolerance = 8) {
    return std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance ||
           std::abs(a.b - b.b) > tolerance;
}

}  // namespace henna::sdl::testing
