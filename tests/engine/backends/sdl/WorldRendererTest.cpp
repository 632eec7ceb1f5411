// What the renderer draws of a scene: colours, alpha, fills, rotation, clipping, what it
// leaves out, texts, sparkles and the letterbox.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/WorldRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/backends/sdl/RenderFixture.h"

namespace henna::sdl {
namespace {

using testing::Differs;

constexpr Color kRed{1, 0, 0, 1};
constexpr Pixel kRedPixel{255, 0, 0, 255};

class WorldRendererTest : public testing::RenderFixture {
  protected:
    // Renders an empty scene and reads the centre pixel, which gives the ground colour to compare
    // with. This replaces whatever the shared canvas held, so a test has to render its own scene
    // between this call and its reads.
    Pixel Background() {
        TestWorld empty;
        canvas->Render(empty.world());
        return canvas->At(270, 480);
    }
};

TEST_F(WorldRendererTest, APanelWithoutSpriteIsAFlatRectangleOfItsColour) {
    Panel("P", {270, 480}, {100, 60}, kRed);
    EXPECT_EQ(DrawAndRead({270, 480}), kRedPixel);
    EXPECT_EQ(Read({222, 452}), kRedPixel) << "inside the corner";
    EXPECT_NE(Read({215, 480}), kRedPixel) << "left of the rectangle";
    EXPECT_NE(Read({270, 515}), kRedPixel) << "below the rectangle";
}

TEST_F(WorldRendererTest, AlphaOutsideZeroToOneIsHeldToItWhenDrawn) {
    struct Case {
        float alpha;
        bool drawn;
    };
    const Pixel background = Background();
    for (const Case c :
         {Case{2.5f, true}, Case{1.0f, true}, Case{0.0f, false}, Case{-1.0f, false}}) {
        SCOPED_TRACE(c.alpha);
        // A new scene for each case keeps the panels from piling up: in one shared scene, the
        // opaque red of the first case would still show under the last two.
        TestWorld fresh;
        GameObject* o = fresh.Create("P");
        o->transform().SetPosition({270, 480, 0});
        o->AddComponent<Image>()->color = {1, 0, 0, c.alpha};
        canvas->Render(fresh.world());
        EXPECT_EQ(canvas->At(270, 480), c.drawn ? kRedPixel : background);
    }
}

TEST_F(WorldRendererTest, HalfAlphaBlendsWithWhatIsBehind) {
    Panel("Back", {270, 480}, {200, 200}, {0, 0, 1, 1});
    Panel("Front", {270, 480}, {200, 200}, {1, 0, 0, 0.5f});
    const Pixel p = DrawAndRead({270, 480});
    EXPECT_NEAR(p.r, 128, 3);
    EXPECT_NEAR(p.b, 127, 3);
}

TEST_F(WorldRendererTest, ATranslucentPanelTintsEachChannelOverExactlyItsOwnRectangle) {
    // Over white, a quarter of (0.2, 0.6, 1.0) leaves each channel at 255 - 0.25 * (255 - c).
    Panel("Back", {270, 480}, {400, 400}, {1, 1, 1, 1});
    // The fractions put the edges inside pixels: x from 219.65 to 321.15 and y from 450.05 to
    // 511.35. If translucent and opaque panels were rounded differently, the coverage compared
    // below would differ along an edge.
    Image* front = Panel("Front", {270.4f, 480.7f}, {101.5f, 61.3f}, {0.2f, 0.6f, 1.0f, 0.25f});
    const Pixel p = DrawAndRead({270, 480});
    EXPECT_NEAR(p.r, 204, 3);
    EXPECT_NEAR(p.g, 230, 3);
    EXPECT_NEAR(p.b, 255, 3);
    // Its edges fall on the same pixels as those of an opaque panel of the same rectangle.
    auto covered = [&](Vec2 point) { return Read(point).r < 250; };
    // Red is 255 on bare white, about 204 under the translucent panel and 51 under the opaque one,
    // so the threshold of 250 works for both passes. The row scan crosses the left and right
    // edges, the column scan the top and bottom.
    std::vector<bool> translucent, opaque;
    for (int x = 200; x < 340; ++x)
        translucent.push_back(covered({static_cast<float>(x), 480}));
    for (int y = 430; y < 530; ++y)
        translucent.push_back(covered({270, static_cast<float>(y)}));
    front->color = {0.2f, 0.6f, 1.0f, 1.0f};
    canvas->Render(tw.world());
    for (int x = 200; x < 340; ++x)
        opaque.push_back(covered({static_cast<float>(x), 480}));
    for (int y = 430; y < 530; ++y)
        opaque.push_back(covered({270, static_cast<float>(y)}));
    EXPECT_EQ(translucent, opaque);
}

TEST_F(WorldRendererTest, FillAmountShowsPartOfTheImage) {
    struct Case {
        FillMethod method;
        Vec2 shown;
        Vec2 hidden;
    };
    // A 200 x 200 image at the centre, filled to a quarter.
    const Case cases[] = {
        {FillMethod::Horizontal, {180, 480}, {300, 480}},  // from the left
        {FillMethod::Vertical, {270, 570}, {270, 400}},    // from the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        TestWorld fresh;
        GameObject* o = fresh.Create("Bar");
        o->transform().SetPosition({270, 480, 0});
        o->transform().SetSize({200, 200});
        Image* image = o->AddComponent<Image>();
        image->color = kRed;
        image->fillMethod = c.method;
        // The image spans x 170 to 370 and y 380 to 580, and a quarter of that is 50. Horizontal
        // therefore shows x 170 to 220, and Vertical shows y 530 to 580, the lower end, because y
        // grows downwards.
        image->SetFillAmount(0.25f);
        canvas->Render(fresh.world());
        EXPECT_EQ(canvas->At(static_cast<int>(c.shown.x), static_cast<int>(c.shown.y)), kRedPixel);
        EXPECT_NE(canvas->At(static_cast<int>(c.hidden.x), static_cast<int>(c.hidden.y)),
                  kRedPixel);
    }
}

TEST_F(WorldRendererTest, ASpriteIsTintedByTheImageColour) {
    artDir.Solid("white_block", 64, 64, 0xFFFFFFFF);
    Image* image = Panel("P", {270, 480}, {64, 64}, {0, 1, 0, 1});
    image->sprite.name = "white_block";
    EXPECT_EQ(DrawAndRead({270, 480}), (Pixel{0, 255, 0, 255}));
}

// The picture is 80 x 40 pixels but the rectangle is 40 x 20, covering x 250 to 290 and y 470 to
// 490. Drawn at its pixel size it would start at x 230 and turn the probe at 248 blue.
TEST_F(WorldRendererTest, ArtAtTwiceTheSizeDrawsAtItsCanvasSize) {
    artDir.Solid("blue_tile", 80, 40, 0xFF0000FF);
    Image* image = Panel("P", {270, 480}, {40, 20}, Color::White());
    image->sprite.name = "blue_tile";
    EXPECT_EQ(DrawAndRead({270, 480}), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(Read({251, 471}), (Pixel{0, 0, 255, 255}));
    EXPECT_NE(Read({248, 480}), (Pixel{0, 0, 255, 255}));
}

// A 200 x 100 picture fits this square at full width and half height, covering y 430 to 530. The
// probe at y 400 is still inside the rectangle, so a stretched picture would turn it blue.
TEST_F(WorldRendererTest, PreserveAspectFitsThePictureInsideTheRectangle) {
    artDir.Solid("wide", 200, 100, 0xFF0000FF);
    Image* image = Panel("P", {270, 480}, {200, 200}, Color::White());
    image->sprite.name = "wide";
    image->preserveAspect = true;
    EXPECT_EQ(DrawAndRead({270, 480}), (Pixel{0, 0, 255, 255}));
    EXPECT_NE(Read({270, 400}), (Pixel{0, 0, 255, 255})) << "above the fitted picture";
}

// The bar first covers x 120 to 420, then y 330 to 630 after the quarter turn, so (400, 480) falls
// out and (270, 610) falls in. It is symmetric, so the direction of the turn is not tested.
TEST_F(WorldRendererTest, RotationTurnsTheRectangle) {
    Image* bar = Panel("Bar", {270, 480}, {300, 20}, kRed);
    EXPECT_EQ(DrawAndRead({400, 480}), kRedPixel);
    bar->transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_NE(DrawAndRead({400, 480}), kRedPixel);
    EXPECT_EQ(Read({270, 610}), kRedPixel);
}

TEST_F(WorldRendererTest, ParentScaleAndMirroringApply) {
    GameObject* parent = tw.Create("Parent");
    parent->transform().SetPosition({270, 480, 0});
    // Doubling makes the child 100 x 100, covering x 220 to 320 and y 430 to 530; unscaled it
    // would end at x 295, short of the probe at 315. The negative x scale flips the child left to
    // right, and it must still be drawn.
    parent->transform().SetLocalScale({-2, 2, 1});
    Image* child = Panel("Child", {270, 480}, {50, 50}, kRed, parent);
    child->transform().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(DrawAndRead({315, 480}), kRedPixel) << "twice as wide";
    EXPECT_NE(Read({300, 545}), kRedPixel) << "only twice as tall";
}

// An object can be hidden by its own active flag, by its disabled Image, or by an inactive parent.
// The background is read at the centre but compared elsewhere, which relies on an empty canvas
// being one flat colour.
TEST_F(WorldRendererTest, InactiveObjectsAndDisabledImagesAreNotDrawn) {
    const Pixel background = Background();
    Image* hidden = Panel("Hidden", {100, 100}, {50, 50}, kRed);
    hidden->gameObject().SetActive(false);
    Image* off = Panel("Off", {300, 300}, {50, 50}, kRed);
    off->SetEnabled(false);
    Image* parent = Panel("Parent", {400, 700}, {10, 10}, {0, 0, 1, 1});
    Panel("Child", {450, 750}, {50, 50}, kRed, &parent->gameObject());
    parent->gameObject().SetActive(false);
    canvas->Render(tw.world());
    EXPECT_EQ(Read({100, 100}), background);
    EXPECT_EQ(Read({300, 300}), background);
    EXPECT_EQ(Read({450, 750}), background);
}

TEST_F(WorldRendererTest, LaterObjectsDrawOverEarlierOnes) {
    Panel("Under", {270, 480}, {100, 100}, {0, 0, 1, 1});
    Image* parent = Panel("Over", {270, 480}, {100, 100}, kRed);
    Panel("OverChild", {270, 480}, {20, 20}, {0, 1, 0, 1}, &parent->gameObject());
    EXPECT_EQ(DrawAndRead({250, 480}), kRedPixel);
    EXPECT_EQ(Read({270, 480}), (Pixel{0, 255, 0, 255})) << "children over their parent";
}

TEST_F(WorldRendererTest, AScrollViewClipsItsContent) {
    Image* view = Panel("View", {270, 480}, {200, 100}, {0, 0, 1, 1});
    // The ScrollRect limits what the children draw to the view's rectangle, x 170 to 370 and y 430
    // to 530. The content covers x 20 to 520 and y 330 to 630, so both outside probes would be red
    // without the clip.
    view->gameObject().AddComponent<ScrollRect>();
    Image* content = Panel("Content", {270, 480}, {500, 300}, kRed, &view->gameObject());
    content->transform().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(DrawAndRead({270, 480}), kRedPixel);
    EXPECT_NE(Read({100, 480}), kRedPixel) << "left of the viewport";
    EXPECT_NE(Read({270, 600}), kRedPixel) << "below the viewport";
    // This panel is not a child of the view and sits on a point the clip has just hidden. It would
    // not show if the clip were still set when drawing moves on to later objects.
    Panel("After", {100, 480}, {20, 20}, kRed);
    EXPECT_EQ(DrawAndRead({100, 480}), kRedPixel) << "the clip ends with the scroll view";
}

TEST_F(WorldRendererTest, AMissingSpriteDrawsAPlaceholderInTheImageColourAndIsLoggedOnce) {
    Image* image = Panel("P", {270, 480}, {120, 120}, {0, 0, 1, 1});
    image->sprite.name = "no_such_picture";
    const Pixel background = Background();
    canvas->Render(tw.world());
    const Pixel inside = Read({270, 480});
    EXPECT_TRUE(Differs(inside, background));
    EXPECT_GT(inside.b, inside.r) << "tinted by the image colour";
    // The second frame meets the same missing name again, so the count stays at 1 only if the
    // failure is remembered between frames. Background uses a separate TestWorld and adds nothing
    // to this log.
    canvas->Render(tw.world());
    EXPECT_EQ(tw.log().Count("no_such_picture"), 1);
}

TEST_F(WorldRendererTest, TextIsDrawnInItsColourInsideItsRectangle) {
    GameObject* o = tw.Create("Label");
    o->transform().SetPosition({270, 480, 0});
    o->transform().SetSize({300, 80});
    Text* text = o->AddComponent<Text>();
    text->text = "HENNA";
    text->fontSize = 60;
    text->bold = true;
    text->color = kRed;
    const Pixel background = Background();
    canvas->Render(tw.world());
    int red = 0, outside = 0;
    for (int y = 380; y < 580; ++y) {
        for (int x = 50; x < 490; ++x) {
            const Pixel p = canvas->At(x, y);
            // This is the 300 x 80 rectangle centred on (270, 480), with the far edges excluded.
            // The scan goes 70 pixels beyond it at the sides and 60 above and below, to catch
            // glyphs that spill over.
            const bool inRect = x >= 120 && x < 420 && y >= 440 && y < 520;
            if (p.r > 200 && p.g < 60) ++red;
            if (!inRect && Differs(p, background)) ++outside;
        }
    }
    EXPECT_GT(red, 500);
    EXPECT_EQ(outside, 0);
}

TEST_F(WorldRendererTest, AnOverlongTextShrinksToFitItsRectangle) {
    GameObject* o = tw.Create("Label");
    o->transform().SetPosition({270, 480, 0});
    o->transform().SetSize({100, 40});
    Text* text = o->AddComponent<Text>();
    // A single word has no space to wrap at, so at size 40 its 20 letters are too wide for 100 and
    // the size has to go down. The scan covers the full canvas width because an overflow would run
    // sideways.
    text->text = "Supercalifragilistic";
    text->fontSize = 40;
    const Pixel background = Background();
    canvas->Render(tw.world());
    int inside = 0, outside = 0;
    for (int y = 420; y < 540; ++y) {
        for (int x = 0; x < 540; ++x) {
            if (!Differs(canvas->At(x, y), background)) continue;
            (x >= 220 && x < 320 && y >= 460 && y < 500 ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

// The largest font size a scene may give, on a text that wraps into many lines (its picture
// at that size would be over 30,000 pixels tall, past what SDL's scaler can take), drawn at
// the canvas size and at the photo's double size: shrunk into its rectangle, never a crash.
TEST_F(WorldRendererTest, TheLargestFontSizeOnALongTextDrawsInsideItsRectangle) {
    GameObject* o = tw.Create("Label");
    o->transform().SetPosition({270, 480, 0});
    o->transform().SetSize({420, 150});
    Text* text = o->AddComponent<Text>();
    text->text =
        "Henna shows ads to stay free.\nWe and our ad partners may use\nyour device data for "
        "them.\nDo you agree?";
    text->fontSize = Text::kMaxFontSize;
    text->color = kRed;
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        OffscreenCanvas big(art, fonts, Camera::kCanvasSize * scale);
        big.Render(tw.world());
        // Tells a shrunken text from one that was left out, which would also put nothing outside
        // the rectangle.
        EXPECT_EQ(big.stats().texts, 1);
        int inside = 0, outside = 0;
        for (int y = 0; y < big.height(); y += 2) {
            for (int x = 0; x < big.width(); x += 2) {
                const Pixel p = big.At(x, y);
                if (!(p.r > 200 && p.g < 60)) continue;
                // Pixels are turned back into scene units before the comparison: at scale 2, pixel
                // 120 is 60, the left edge of the 420 x 150 rectangle. One set of bounds then
                // serves both scales.
                const float cx = x / scale, cy = y / scale;
                (cx >= 60 && cx < 480 && cy >= 405 && cy < 555 ? inside : outside)++;
            }
        }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0);
    }
}

// Texts far past any the game has, whose layout alone would hold the frame for minutes or whose
// picture would take gigabytes: each is left out with one warning however many frames draw
// it, and the rest of the scene is drawn.
TEST_F(WorldRendererTest, TextsTooLongToLayOutAreLeftOutWithOneWarning) {
    std::string words;
    for (int i = 0; i < 20000; ++i)
        words += "Henna ";
    std::string lines;
    for (int i = 0; i < 4000; ++i)
        lines += "a\n";
    struct Case {
        const char* what;
        const std::string& text;
        float fontSize;
    };
    const Case cases[] = {
        {"twenty thousand words at the largest size", words, Text::kMaxFontSize},
        {"four thousand lines, too tall even at the smallest size", lines, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld fresh;
        GameObject* o = fresh.Create("Label");
        o->transform().SetPosition({270, 480, 0});
        o->transform().SetSize({420, 150});
        Text* text = o->AddComponent<Text>();
        text->text = c.text;
        text->fontSize = c.fontSize;
        text->color = kRed;
        GameObject* panel = fresh.Create("Panel");
        panel->transform().SetPosition({270, 100, 0});
        panel->transform().SetSize({100, 100});
        panel->AddComponent<Image>()->color = kRed;
        // Two frames, because a single one could not show that the warning is not repeated. The
        // scene and its log are new for each case, so the count covers these two frames alone.
        for (int frame = 0; frame < 2; ++frame)
            canvas->Render(fresh.world());
        EXPECT_EQ(canvas->stats().texts, 0);
        EXPECT_EQ(canvas->At(270, 100), kRedPixel) << "the rest is drawn";
        EXPECT_EQ(fresh.log().Count("too long to draw"), 1);
    }
}

TEST_F(WorldRendererTest, AParticleBurstSparklesWhilePlayingAndIsGoneAfterwards) {
    GameObject* o = tw.Create("Burst");
    o->transform().SetPosition({270, 480, 0});
    o->transform().SetSize({100, 100});
    ParticleSystem* burst = o->AddComponent<ParticleSystem>();
    burst->duration = 1.0f;
    burst->count = 40;
    burst->color = kRed;
    // Counts the changed pixels on every second column and row around the burst. The empty scene
    // is rendered first and the tested one last, so the canvas and its stats describe the burst
    // when this returns.
    auto changed = [&] {
        const Pixel background = Background();
        canvas->Render(tw.world());
        int n = 0;
        for (int y = 300; y < 660; y += 2)
            for (int x = 90; x < 450; x += 2)
                n += Differs(canvas->At(x, y), background) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(changed(), 0) << "not playing yet";
    burst->Play();
    tw.StepSeconds(0.3);
    EXPECT_GT(changed(), 20);
    EXPECT_GT(canvas->stats().sparkles, 20);
    tw.StepSeconds(1.0);
    EXPECT_EQ(changed(), 0) << "the burst is over";
}

// The 540 x 960 canvas already fills the height, so it is drawn unscaled with (1080 - 540) / 2 =
// 270 pixels left on each side. The panel fills the canvas, x 270 to 810 on this screen, so the
// probes at 100 and 1000 lie in the bars.
TEST_F(WorldRendererTest, AWideScreenLetterboxesTheCanvas) {
    OffscreenCanvas wide(art, fonts, {1080, 960});
    Panel("Full", {270, 480}, {540, 960}, kRed);
    wide.Render(tw.world());
    EXPECT_EQ(wide.At(540, 480), kRedPixel) << "the canvas in the middle";
    EXPECT_NE(wide.At(100, 480), kRedPixel) << "a bar at the side";
    EXPECT_EQ(wide.At(100, 480), wide.At(1000, 480));
}

TEST_F(WorldRendererTest, ObjectsWhollyOutsideTheCanvasAreSkipped) {
    Panel("Far", {2000, 480}, {50, 50}, kRed);
    Panel("Near", {270, 480}, {50, 50}, kRed);
    canvas->Render(tw.world());
    EXPECT_EQ(canvas->stats().images, 1);
    EXPECT_EQ(canvas->stats().culled, 1);
}

TEST_F(WorldRendererTest, AScaledSpriteLooksTheSameOnceItsResizedCopyIsMade) {
    artDir.Solid("blue_tile", 100, 100, 0xFF0000FF);
    GameObject* parent = tw.Create("Character");
    parent->transform().SetPosition({270, 480, 0});
    parent->transform().SetLocalScale({0.62f, 0.62f, 1});
    Image* image = Panel("Part", {270, 480}, {100, 100}, Color::White(), parent);
    image->transform().SetLocalPosition({0, 0, 0});
    image->sprite.name = "blue_tile";
    // The scaled sprite is 62 points wide, from x 239 to 301, and the probes lie 2 points inside
    // and 3 outside. Several frames are drawn because a later one may use a resized copy, and that
    // switch must not move an edge or change the colour.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        canvas->Render(tw.world());
        EXPECT_EQ(Read({270, 480}), (Pixel{0, 0, 255, 255}));
        EXPECT_EQ(Read({241, 451}), (Pixel{0, 0, 255, 255})) << "inside, 31 points wide";
        EXPECT_NE(Read({236, 480}), (Pixel{0, 0, 255, 255}));
    }
}

TEST_F(WorldRendererTest, ATranslucentBackgroundShowsTheCanvasGroundNotTheLastPicture) {
    const Pixel ground = Background();
    {
        TestWorld red;
        GameObject* o = red.Create("Red");
        o->transform().SetPosition({270, 480, 0});
        o->transform().SetSize({540, 960});
        o->AddComponent<Image>()->color = kRed;
        canvas->Render(red.world());
    }
    // The veil covers the whole canvas but is fully transparent. If a full-canvas picture alone
    // were taken as a reason not to clear, the red of the last frame would show through.
    artDir.Solid("veil", 54, 96, 0x00000000);
    Image* veil = Panel("Veil", {270, 480}, {540, 960}, Color::White());
    veil->sprite.name = "veil";
    EXPECT_EQ(DrawAndRead({270, 480}), ground);
}

// The counterpart to the veil: here the picture is opaque, so green must reach close to two
// opposite corners and leave nothing of the red frame there.
TEST_F(WorldRendererTest, AnOpaqueFullCanvasBackgroundCoversWhatWasThere) {
    Panel("Red", {270, 480}, {540, 960}, kRed);
    canvas->Render(tw.world());
    tw.Find("/Red")->SetActive(false);
    artDir.Solid("sky", 54, 96, 0xFF00FF00);
    Image* sky = Panel("Sky", {270, 480}, {540, 960}, Color::White());
    sky->sprite.name = "sky";
    EXPECT_EQ(DrawAndRead({10, 10}), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(Read({530, 950}), (Pixel{0, 255, 0, 255}));
}

TEST(ResampleSurface, TransparentPixelsDoNotDarkenTheEdges) {
    // Declared first so that it outlives both surfaces, which are freed by hand before it goes out
    // of scope.
    SdlLibraries libraries;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    static_cast<Uint32*>(source->pixels)[0] = 0xFFFF0000;  // opaque red
    static_cast<Uint32*>(source->pixels)[1] = 0x00000000;  // transparent black
    // Two pixels become one, and their alpha averages to 127.5, rounded to 128. Colour has to be
    // weighted by alpha: (255 * 255 + 0 * 0) / 255 = 255, where a plain average of red would give
    // 128 and a dark fringe.
    SDL_Surface* half = ResampleSurface(source, 1, 1);
    const Uint32 p = static_cast<Uint32*>(half->pixels)[0];
    EXPECT_EQ(p >> 24, 128u) << "half covered";
    EXPECT_EQ((p >> 16) & 0xFF, 255u) << "still fully red, not darkened";
    SDL_FreeSurface(half);
    SDL_FreeSurface(source);
}

}  // namespace
}  // namespace henna::sdl
