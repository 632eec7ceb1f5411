// The diagnostics overlay draws its panel in the window's corner only while shown, and F3
// shows and hides it.
#include "engine/backends/sdl/DiagnosticsOverlay.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backends/sdl/WorldRenderer.h"
#include "tests/engine/backends/sdl/RenderFixture.h"

namespace henna::sdl {
namespace {

// Checks the overlay by the pixels it leaves behind. Drawing goes through a software renderer into
// a 540 x 960 surface in memory, so the result can be read straight from that surface. The frame
// helper clears to white first, so a pixel that is no longer white was painted by the overlay.
struct OverlayOnAPicture : testing::RenderFixture {
    void SetUp() override {
        RenderFixture::SetUp();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        overlay = std::make_unique<DiagnosticsOverlay>(renderer, fonts, "software", false);
    }
    void TearDown() override {
        // Released in the reverse order of creation: the overlay was built on the renderer, and
        // the renderer draws into the surface.
        overlay.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Fills the picture white, runs the overlay's frame and reads one pixel.
    Pixel DrawFrameAndRead(int x, int y) {
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        overlay->Draw(tw.world(), RenderStats{}, 1.0 / 60.0);
        SDL_RenderPresent(renderer);
        // The pitch counts bytes, so the row is found on a byte pointer before the cast to 32-bit
        // pixels.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        const uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
        return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                static_cast<uint8_t>(argb), 255};
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<DiagnosticsOverlay> overlay;
};

TEST_F(OverlayOnAPicture, DrawsAPanelInTheCornerOnlyWhileShown) {
    const Pixel white{255, 255, 255, 255};
    EXPECT_FALSE(overlay->shown()) << "off by default";
    EXPECT_EQ(DrawFrameAndRead(2, 2), white);
    EXPECT_TRUE(overlay->lines().empty()) << "nothing is gathered while hidden";

    overlay->Toggle();
    EXPECT_TRUE(testing::Differs(DrawFrameAndRead(2, 2), white));
    // This point is ten pixels in from the right and bottom edges, far from the corner read above.
    EXPECT_EQ(DrawFrameAndRead(530, 950), white) << "only the corner";
    ASSERT_EQ(overlay->lines().size(), 5u);
    EXPECT_NE(overlay->lines()[3].find("software renderer"), std::string::npos);

    overlay->Toggle();
    EXPECT_EQ(DrawFrameAndRead(2, 2), white);
}

}  // namespace
}  // namespace henna::sdl
