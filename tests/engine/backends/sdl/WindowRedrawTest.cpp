// The window draws only what changed: an idle scene presents nothing, a change presents again,
// and a scene drawn part by part for many frames holds exactly the picture a full drawing
// makes. Runs on SDL's invisible offscreen video driver with the software renderer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdl/SdlLibraries.h"
#include "engine/services/Background.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/PaintedImage.h"
#include "game/RegisterGame.h"

namespace henna::sdl {
namespace {

namespace fs = std::filesystem;

class WindowRedrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(fs::path(HENNA_ART_DIR) / "bg_menu.png"))
            GTEST_SKIP() << "the art is not rendered in " << HENNA_ART_DIR;
        game::RegisterGameComponents();
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SdlWindowOptions options;
        options.forceSoftware = true;
        options.sound = false;
        std::string error;
        backend = SdlBackend::Create(tw.world(), art, fonts, options, error);
        ::unsetenv("SDL_VIDEODRIVER");
        ASSERT_TRUE(backend) << error;
    }
    void TearDown() override { backend.reset(); }

    // What the window holds now, pixel for pixel.
    std::vector<uint8_t> WindowPixels() const {
        SDL_Surface* s = SDL_GetWindowSurface(backend->window());
        std::vector<uint8_t> out;
        if (!s) return out;
        for (int y = 0; y < s->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
            out.insert(out.end(), row, row + s->w * s->format->BytesPerPixel);
        }
        return out;
    }
    void Expose() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_EXPOSED;
        backend->HandleEvent(tw.world(), e);
    }

    // The window as drawn part by part so far is what a full drawing of the scene makes now.
    void ExpectTheSameAsAFullDrawing(const char* what) {
        const std::vector<uint8_t> partly = WindowPixels();
        ASSERT_FALSE(partly.empty());
        Expose();
        backend->Present(tw.world());
        const std::vector<uint8_t> whole = WindowPixels();
        ASSERT_EQ(partly.size(), whole.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < whole.size(); ++i)
            differing += partly[i] != whole[i] ? 1 : 0;
        EXPECT_EQ(differing, 0u) << what << " (bytes of the window a full drawing makes otherwise)";
    }

    TestWorld tw;
    // Held for as long as the fonts, which must close before SDL_ttf stops.
    SdlLibraries libraries;
    ArtLibrary art{HENNA_ART_DIR};
    FontLibrary fonts{fs::path(HENNA_SOURCE_DIR) / "assets" / "fonts"};
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(WindowRedrawTest, AStillSceneKeepsItsPictureUntilSomethingOnItChanges) {
    GameObject* panel = tw.Create("Panel");
    panel->transform().SetPosition({270, 480, 0});
    panel->transform().SetSize({200, 120});
    Image* image = panel->AddComponent<Image>();
    tw.Step();
    backend->Present(tw.world());
    EXPECT_TRUE(backend->presented()) << "the first frame is drawn";
    tw.Step();
    backend->Present(tw.world());
    EXPECT_FALSE(backend->presented()) << "nothing changed";

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"a colour",
         [&] {
             image->color = Color{1, 0, 0, 1};
         }},
        {"a move",
         [&] {
             panel->transform().SetPosition({200, 400, 0});
         }},
        {"hidden", [&] { panel->SetActive(false); }},
        {"shown", [&] { panel->SetActive(true); }},
        {"the window uncovered", [&] { Expose(); }},
    };
    for (const Change& c : changes) {
        c.make();
        tw.Step();
        backend->Present(tw.world());
        EXPECT_TRUE(backend->presented()) << c.what;
        tw.Step();
        backend->Present(tw.world());
        EXPECT_FALSE(backend->presented()) << "after " << c.what << " it is still again";
    }
}

// The main menu never rests (swaying lanterns, breathing buttons, pop-ins): most frames draw
// only what moved. None of that may leave a stale pixel behind.
TEST_F(WindowRedrawTest, ASceneDrawnPartByPartIsThePictureAFullDrawingMakes) {
    ASSERT_TRUE(tw.LoadScene("MyMainMenu"));
    for (int frame = 0; frame < 240; ++frame) {
        tw.Step();
        backend->Present(tw.world());
    }
    ExpectTheSameAsAFullDrawing("a stale pixel of the menu");
}

// A picture drawn at a size of its own is resized on a worker and drawn scaled until the copy
// is back. The copy looks a little different, so the frame it arrives in must draw it wherever
// the picture shows, not only where something else happened to move.
TEST_F(WindowRedrawTest, APictureResizedOnAWorkerIsDrawnWholeInTheFrameItArrives) {
    GameObject* picture = tw.Create("Picture");
    picture->transform().SetPosition({270, 300, 0});
    picture->transform().SetSize({301, 203});
    picture->AddComponent<Image>()->sprite.name = "bg_menu";
    GameObject* mover = tw.Create("Mover");
    mover->transform().SetSize({40, 40});
    mover->AddComponent<Image>()->color = Color{0.9f, 0.3f, 0.3f, 1.0f};
    auto moveAndDraw = [&](int frame) {
        mover->transform().SetPosition({140.0f + frame * 7.0f, 300, 0});
        tw.Step();
        backend->Present(tw.world());
    };
    // The mover crosses a corner of the picture, which is drawn there, at the same size, in
    // frames running: that asks for a copy.
    for (int frame = 0; frame < 3; ++frame)
        moveAndDraw(frame);
    // The copy is made and handed back before the next frame, which redraws only around the
    // mover.
    Background::Finish();
    moveAndDraw(3);
    ExpectTheSameAsAFullDrawing("the picture is still drawn scaled where the mover was not");
}

// A brush changes a painted layer in place, revision by revision, while something else moves
// across the canvas: both are drawn part by part, and the picture is still a full drawing's.
TEST_F(WindowRedrawTest, ABrushOnAPaintedLayerIsDrawnPartByPartToo) {
    GameObject* layer = tw.Create("Layer");
    layer->transform().SetPosition({270, 600, 0});
    layer->transform().SetSize({300, 200});
    layer->AddComponent<Image>()->color = Color{0.2f, 0.5f, 0.9f, 1.0f};
    auto* paint = layer->AddComponent<PaintedImage>();
    GameObject* mover = tw.Create("Mover");
    mover->transform().SetSize({40, 40});
    mover->AddComponent<Image>()->color = Color{0.9f, 0.3f, 0.3f, 1.0f};
    tw.Step();
    for (int frame = 0; frame < 60; ++frame) {
        mover->transform().SetPosition({40.0f + frame * 7.0f, 200, 0});
        const float x = 140.0f + frame * 4.0f;
        paint->Stroke({x, 560}, {x + 4.0f, 640}, 20.0f, /*reveal=*/true);
        tw.Step();
        backend->Present(tw.world());
    }
    ExpectTheSameAsAFullDrawing("a stale pixel of the layer or the mover is left");
}

// What an opaque part drawn later hides costs nothing: a button breathing under a dialog's panel
// is not drawn again. What shows around the panel's rounded corners still is, to the pixel.
TEST_F(WindowRedrawTest, WhatAnOpaquePanelHidesIsNotDrawnAgainAndNothingStaleShows) {
    struct Hider {
        const char* what;
        const char* sprite;
        float x;
    };
    const std::vector<Hider> hiders = {{"a picture's opaque middle", "panel", 150},
                                       {"a flat panel of a solid colour", "", 400}};
    std::vector<GameObject*> hidden, crossing;
    for (const Hider& h : hiders) {
        GameObject* under = tw.Create("Under");
        under->transform().SetSize({30, 30});
        under->transform().SetPosition({h.x, 480, 0});
        under->AddComponent<Image>()->color = Color{0.9f, 0.3f, 0.3f, 1.0f};
        hidden.push_back(under);
        GameObject* edge = tw.Create("Edge");
        edge->transform().SetSize({30, 30});
        edge->AddComponent<Image>()->color = Color{0.2f, 0.8f, 0.3f, 1.0f};
        crossing.push_back(edge);
    }
    for (const Hider& h : hiders) {
        GameObject* panel = tw.Create("Panel");
        panel->transform().SetPosition({h.x, 480, 0});
        panel->transform().SetSize({220, 300});
        auto* image = panel->AddComponent<Image>();
        image->sprite.name = h.sprite;
        image->color = Color{0.95f, 0.9f, 0.8f, 1.0f};
    }
    // The picture is drawn whole in two frames running, which asks for its resized copy; the
    // copy is made, and the window comes to rest.
    for (int frame = 0; frame < 2; ++frame) {
        Expose();
        tw.Step();
        backend->Present(tw.world());
    }
    Background::Finish();
    for (int frame = 0; frame < 2; ++frame) {
        tw.Step();
        backend->Present(tw.world());
    }
    ASSERT_FALSE(backend->presented()) << "a still scene draws nothing";

    for (std::size_t i = 0; i < hiders.size(); ++i) {
        hidden[i]->transform().SetPosition({hiders[i].x + 20, 500, 0});
        tw.Step();
        backend->Present(tw.world());
        EXPECT_FALSE(backend->presented()) << "a part moving under " << hiders[i].what;
    }
    // The crossing parts go in over the panels' top left corners, where the picture's
    // rounding shows them.
    for (int frame = 0; frame < 30; ++frame) {
        for (std::size_t i = 0; i < hiders.size(); ++i)
            crossing[i]->transform().SetPosition(
                {hiders[i].x - 130 + frame * 3.0f, 310.0f + frame * 3.0f, 0});
        tw.Step();
        backend->Present(tw.world());
    }
    ExpectTheSameAsAFullDrawing("a stale pixel around a panel");
}

}  // namespace
}  // namespace henna::sdl
