// A painted image on screen: its picture shows where it was painted and nowhere else, it is
// tinted by its image's colour, and a new stamp updates the picture in place, not whole.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/PaintedLayers.h"
#include "engine/backends/sdl/WorldRenderer.h"
#include "engine/ui/PaintedImage.h"
#include "game/RegisterGame.h"
#include "tests/engine/backends/sdl/RenderFixture.h"

namespace henna::sdl {
namespace {

using testing::Differs;

// Paints into an image's mask and reads the rendered canvas back to see what shows. The fixture
// makes a solid green 200 x 200 layer with a PaintedImage on it; stamps, strokes and fills change
// the mask, and the next render brings the change to the screen. A running count of composed
// pixels tells how much of the picture was remade. The last test builds its own canvas and world
// to do the same with a real scene.
constexpr Pixel kGreen{0, 255, 0, 255};

class PaintedImageRenderTest : public testing::RenderFixture {
  protected:
    PaintedImageRenderTest() {
        artDir.Solid("layer", 200, 200, 0xFF00FF00);
        // A layer still at alpha 0, as the makeover layers start: the mask alone shows it.
        layer = Panel("Layer", {270, 480}, {200, 200}, {1, 1, 1, 0});
        layer->sprite.name = "layer";
        paint = layer->gameObject().AddComponent<PaintedImage>();
        tw.Step();
    }
    // A total that grows over the frames, so the cost of one change is the difference between two
    // readings.
    uint64_t Composed() { return canvas->worldRenderer()->paintedLayers().composedPixels(); }
    Image* layer = nullptr;
    PaintedImage* paint = nullptr;
};

TEST_F(PaintedImageRenderTest, ThePictureShowsWhereItIsPaintedAndNowhereElse) {
    const Pixel background = DrawAndRead({270, 480});
    EXPECT_NE(background, kGreen) << "nothing painted yet";
    paint->Stamp({220, 480}, 30, true);
    EXPECT_EQ(DrawAndRead({220, 480}), kGreen);
    // Reads the frame drawn just above. Both points lie on the layer, which spans 170 to 370
    // across and 380 to 580 down, but 100 and 60 pixels from the stamp's centre.
    EXPECT_EQ(Read({320, 480}), background);
    EXPECT_EQ(Read({220, 540}), background);
    paint->Stroke({300, 430}, {300, 530}, 20, true);
    EXPECT_EQ(DrawAndRead({300, 480}), kGreen) << "the next stamp shows at the next frame";
    paint->Stamp({220, 480}, 30, false);
    EXPECT_EQ(DrawAndRead({220, 480}), background) << "wiped off again";
    EXPECT_EQ(Read({300, 480}), kGreen);
}

TEST_F(PaintedImageRenderTest, TheImagesColourStillTintsThePicture) {
    artDir.Solid("white", 200, 200, 0xFFFFFFFF);
    layer->sprite.name = "white";
    // White tinted by red gives pure red, and the alpha of 0 must not hide the picture, since the
    // mask alone decides what shows.
    layer->color = {1, 0, 0, 0};
    paint->Fill(1.0f);
    EXPECT_EQ(DrawAndRead({270, 480}), (Pixel{255, 0, 0, 255}));
}

TEST_F(PaintedImageRenderTest, AStampRecomposesOnlyThePixelsItChanged) {
    canvas->Render(tw.world());
    const uint64_t whole = Composed();
    EXPECT_EQ(whole, 200u * 200u) << "the first picture is made whole";
    canvas->Render(tw.world());
    EXPECT_EQ(Composed(), whole) << "an unchanged mask costs nothing";
    paint->Stamp({200, 420}, 10, true);
    canvas->Render(tw.world());
    const uint64_t stamp = Composed() - whole;
    EXPECT_GT(stamp, 0u);
    // The limit is 40000 / 20 = 2000 pixels; even a 40 x 40 box round the stamp, 1600 pixels,
    // stays below it.
    EXPECT_LT(stamp, whole / 20) << "a small stamp updates a small part";
}

// The shipped bride's mask layer, drawn with its real picture, halfway through a stroke.
TEST(PaintedImageShippedRender, TheMaskShowsOnlyWhereTheBrushHasBeen) {
    SdlLibraries libraries;
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    // Done before the scene is loaded, so that its game components are known by then.
    henna::game::RegisterGameComponents();
    ArtLibrary art;
    FontLibrary fonts(std::filesystem::path(HENNA_SOURCE_DIR) / "assets" / "fonts");
    OffscreenCanvas canvas(art, fonts);
    TestWorld tw;
    ASSERT_TRUE(tw.LoadScene("GirlSpa"));
    tw.Step();
    GameObject* mask = tw.Find("/Canvas/Face/MaskLayer");
    auto* paint = mask->GetComponent<PaintedImage>();
    ASSERT_NE(paint, nullptr);
    const Rect r = mask->transform().worldRect();
    const Vec2 painted{r.center.x, r.top() + r.size.y * 0.3f};
    // On a layer 400 high the two points would be 120 and 320 down, 200 apart, which keeps the
    // second well clear of a stroke of 40.
    const Vec2 unpainted{r.center.x, r.top() + r.size.y * 0.8f};
    canvas.Render(tw.world());
    // The real scene has no colour known beforehand at these points, so a frame from before the
    // stroke serves as the reference.
    const Pixel beforeTop = canvas.At(static_cast<int>(painted.x), static_cast<int>(painted.y));
    const Pixel beforeBottom =
        canvas.At(static_cast<int>(unpainted.x), static_cast<int>(unpainted.y));
    paint->Stroke({r.left(), painted.y}, {r.right(), painted.y}, 40, true);
    canvas.Render(tw.world());
    // A channel must change by more than 20, so a faint shift in colour does not count as the mask
    // showing.
    EXPECT_TRUE(
        Differs(canvas.At(static_cast<int>(painted.x), static_cast<int>(painted.y)), beforeTop, 20))
        << "the mask shows under the stroke";
    EXPECT_EQ(canvas.At(static_cast<int>(unpainted.x), static_cast<int>(unpainted.y)), beforeBottom)
        << "and nowhere else";
}

}  // namespace
}  // namespace henna::sdl
