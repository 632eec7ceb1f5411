// The window backend's input: mouse and touch become pointer events, interrupted drags are
// released, Escape closes a dialog, closing the window ends the run. Runs on SDL's invisible
// offscreen video driver, so no display is needed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/FramePacer.h"
#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/DiagnosticsOverlay.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/Ref.h"
#include "engine/input/Camera.h"
#include "engine/input/DialogCloser.h"
#include "engine/input/PointerRouter.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "tests/support/Probe.h"

namespace henna::sdl {
namespace {

class SdlBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SdlWindowOptions options;
        options.forceSoftware = true;
        options.sound = false;
        std::string error;
        backend = SdlBackend::Create(tw.world(), art, fonts, options, error);
        ::unsetenv("SDL_VIDEODRIVER");
        ASSERT_TRUE(backend) << error;

        target = tw.Create("Target");
        target->transform().SetPosition({270, 480, 0});
        target->transform().SetSize({200, 200});
        target->AddComponent<Image>()->raycastTarget = true;
        probe = target->AddComponent<testing::Probe>(&journal);
        tw.Step();
        journal.clear();
    }
    void TearDown() override { backend.reset(); }

    // What the desktop loop does after each frame.
    void PresentAndWait() {
        backend->Present(tw.world());
        backend->WaitForNextFrame();
    }

    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }
    /// Feeds the events, then runs a frame so they reach the components.
    bool Feed(std::initializer_list<SDL_Event> events) {
        bool running = true;
        for (const SDL_Event& e : events)
            running = backend->HandleEvent(tw.world(), e) && running;
        tw.Step();
        return running;
    }

    std::vector<std::string> journal;  // before the world: its objects write into it to the end
    TestWorld tw;
    ArtLibrary art{std::filesystem::temp_directory_path()};
    FontLibrary fonts{std::filesystem::path(HENNA_SOURCE_DIR) / "assets" / "fonts"};
    std::unique_ptr<SdlBackend> backend;
    GameObject* target = nullptr;
    testing::Probe* probe = nullptr;
};

TEST_F(SdlBackendTest, F3ShowsAndHidesTheDiagnosticsOverlay) {
    SDL_Event f3{};
    f3.type = SDL_KEYDOWN;
    f3.key.keysym.sym = SDLK_F3;
    EXPECT_FALSE(backend->diagnostics().shown());
    Feed({f3});
    EXPECT_TRUE(backend->diagnostics().shown());
    backend->Present(tw.world());
    EXPECT_FALSE(backend->diagnostics().lines().empty());
    SDL_Event held = f3;
    held.key.repeat = 1;  // a key held down does not flicker it
    Feed({held});
    EXPECT_TRUE(backend->diagnostics().shown());
    Feed({f3});
    EXPECT_FALSE(backend->diagnostics().shown());
}

TEST_F(SdlBackendTest, TheMouseButtonPressesDragsAndReleases) {
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 270, 480)});
    Feed({Mouse(SDL_MOUSEMOTION, 300, 500), Mouse(SDL_MOUSEMOTION, 320, 520)});
    Feed({Mouse(SDL_MOUSEBUTTONUP, 320, 520)});
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Down", "p.Up"}));
    EXPECT_EQ(probe->drags, 2);
    EXPECT_EQ(Input::mousePosition(), (Vec2{320, 520}));
}

TEST_F(SdlBackendTest, MovesWithoutAPressAndOtherButtonsAreNotPointerInput) {
    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    right.button.button = SDL_BUTTON_RIGHT;
    Feed({Mouse(SDL_MOUSEMOTION, 280, 480), right});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(probe->drags, 0);
}

TEST_F(SdlBackendTest, ADragInterruptedByTheWindowIsReleasedWhereItWas) {
    for (Uint8 interruption :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}) {
        SCOPED_TRACE(static_cast<int>(interruption));
        journal.clear();
        Feed({Mouse(SDL_MOUSEBUTTONDOWN, 270, 480), Mouse(SDL_MOUSEMOTION, 290, 470)});
        Feed({Window(interruption)});
        EXPECT_EQ(journal, (std::vector<std::string>{"p.Down", "p.Up"}));
        EXPECT_FALSE(Input::isPointerDown());
        EXPECT_EQ(Input::mousePosition(), (Vec2{290, 470}));
        // The button's own release later is not a second one.
        Feed({Mouse(SDL_MOUSEBUTTONUP, 290, 470)});
        EXPECT_EQ(journal.size(), 2u);
    }
}

TEST_F(SdlBackendTest, EachFingerIsAPointerOfItsOwnInWindowPixels) {
    PointerRouter& router = tw.world().pointer();
    Feed({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)});
    EXPECT_EQ(router.pressed(1), target) << "the first finger is pointer 1";
    // A second finger elsewhere is pointer 2 and leaves the first one's press alone.
    Feed({Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)});
    EXPECT_TRUE(router.isDown(2));
    Feed({Finger(SDL_FINGERUP, 8, 0.1f, 0.1f)});
    EXPECT_FALSE(router.isDown(2));
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Down"}));
    // A finger that touches later takes the lowest free id again.
    Feed({Finger(SDL_FINGERDOWN, 9000000001, 0.1f, 0.1f)});
    EXPECT_TRUE(router.isDown(2));
    Feed({Finger(SDL_FINGERMOTION, 7, 0.55f, 0.5f)});
    EXPECT_EQ(Input::mousePosition(), (Vec2{0.55f * 540, 480}));
    Feed({Finger(SDL_FINGERUP, 7, 0.55f, 0.5f), Finger(SDL_FINGERUP, 9000000001, 0.1f, 0.1f)});
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Down", "p.Up"}));
    EXPECT_EQ(probe->drags, 1);
    EXPECT_FALSE(router.isDown());
}

TEST_F(SdlBackendTest, TheMouseAndFingersAtOnceAreAllReleasedWhenTheWindowLosesThem) {
    GameObject* other = tw.Create("Other");
    other->transform().SetPosition({270, 800, 0});
    other->transform().SetSize({200, 100});
    other->AddComponent<Image>()->raycastTarget = true;
    other->AddComponent<testing::Probe>(&journal, "o");
    tw.Step();
    journal.clear();
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 270, 480), Finger(SDL_FINGERDOWN, 4, 0.5f, 800.0f / 960)});
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Down", "o.Down"}));
    Feed({Finger(SDL_FINGERMOTION, 4, 0.6f, 800.0f / 960)});
    Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Down", "o.Down", "p.Up", "o.Up"}));
    EXPECT_FALSE(Input::isPointerDown());
    EXPECT_EQ(Input::mousePosition(), (Vec2{0.6f * 540, 800})) << "released where it was";
    // Their own releases later are not second ones.
    Feed({Mouse(SDL_MOUSEBUTTONUP, 270, 480), Finger(SDL_FINGERUP, 4, 0.6f, 800.0f / 960)});
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(SdlBackendTest, MouseEventsMadeUpFromTouchesAreIgnored) {
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID),
          Mouse(SDL_MOUSEBUTTONUP, 270, 480, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(journal.empty());
}

TEST_F(SdlBackendTest, ATouchCutShortByTheAppGoingAwayIsReleased) {
    Feed({Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
    SDL_Event away{};
    away.type = SDL_APP_WILLENTERBACKGROUND;
    Feed({away});
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Down", "p.Up"}));
}

// During a replay the recording presses the back key; the player's own presses do not.
TEST_F(SdlBackendTest, EscapeClosesTheTopDialogUnlessTheLiveBackKeyIsOff) {
    for (const bool live : {true, false}) {
        SCOPED_TRACE(live ? "live" : "replaying");
        GameObject* dialog = tw.Create("ExitDialogue");
        dialog->SetTag(kDialogTag);
        backend->SetLiveBackKey(live);
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_ESCAPE;
        Feed({key});
        EXPECT_EQ(dialog->activeSelf(), !live);
    }
}

TEST_F(SdlBackendTest, ClosingTheWindowEndsTheRunAndReleasesTheDrag) {
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 270, 480)});
    EXPECT_FALSE(Feed({Window(SDL_WINDOWEVENT_CLOSE)}));
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Down", "p.Up"}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(backend->HandleEvent(tw.world(), quit));
}

TEST_F(SdlBackendTest, AStalledFrameCountsAsATenthOfASecondAtMost) {
    using Clock = std::chrono::steady_clock;
    (void)backend->FrameDelta();
    // A stall of at least this long (a busy machine only makes it longer).
    SDL_Delay(150);
    const Clock::time_point before = Clock::now();
    EXPECT_DOUBLE_EQ(backend->FrameDelta(), SdlBackend::kMaxFrameSeconds);
    // The next frame's own time, however long the machine took between the two.
    const double quick = backend->FrameDelta();
    const std::chrono::duration<double> atMost = Clock::now() - before;
    EXPECT_LE(quick, std::min(atMost.count(), SdlBackend::kMaxFrameSeconds) + 1e-6);
    EXPECT_GT(quick, 0.0);
}

TEST_F(SdlBackendTest, TheCameraFollowsTheWindowSize) {
    EXPECT_EQ(tw.world().camera().screenSize(), (Vec2{540, 960}));
    EXPECT_EQ(backend->rendererName(), "software");
}

// Frames that take no time at all (an empty scene in software) still come at the display's
// rate rather than thousands a second: the software renderer's present waits for nothing.
// The pacer first needs a run of quick frames to see that, which a busy machine may break
// up, so the test waits for it to take over; after that only a lower bound on the time
// taken, so a slow machine passes as well.
TEST_F(SdlBackendTest, QuickFramesAreHeldToTheDisplaysRate) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!backend->pacingByClock() && std::chrono::steady_clock::now() < giveUp)
        PresentAndWait();
    ASSERT_TRUE(backend->pacingByClock()) << "quick frames were never held";
    constexpr int kFrames = 40;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i)
        PresentAndWait();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took.count(), 0.95 * (kFrames - 1) * backend->frameInterval());
}

}  // namespace
}  // namespace henna::sdl
