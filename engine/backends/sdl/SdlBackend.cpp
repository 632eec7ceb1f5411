/*
 * Runs the game's window on SDL2: it turns window input into pointer and key events for the world,
 * draws the world and paces the frames. Create builds the parts in the order they depend on each
 * other, and the destructor undoes them. The per-frame calls share state: events mark the picture
 * stale in changes_, Present asks changes_ what to draw and may draw nothing, and its count of
 * presented frames tells PollEvents when delayed sound may open. Pointer positions are converted
 * to renderer pixels, the unit in which the camera is given its screen size.
 */
#include "engine/backends/sdl/SdlBackend.h"

#include <SDL.h>

#include <time.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/CanvasChanges.h"
#include "engine/backends/sdl/DiagnosticsOverlay.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlKeys.h"
#include "engine/backends/sdl/SdlLibraries.h"
#include "engine/backends/sdl/WorldRenderer.h"
#include "engine/input/Camera.h"
#include "engine/input/DialogCloser.h"
#include "engine/input/Keyboard.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/world/World.h"

namespace henna::sdl {
namespace {

double SecondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Processor time this thread has used.
double ThreadCpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0.0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

SdlBackend::SdlBackend(World& world) : world_(world) {}

// Each failure sets error and returns nullptr, which destroys b; the destructor undoes only the
// steps that were reached, so a return is possible at any point.
std::unique_ptr<SdlBackend> SdlBackend::Create(World& world, ArtLibrary& art, FontLibrary& fonts,
                                               const SdlWindowOptions& options,
                                               std::string& error) {
    std::unique_ptr<SdlBackend> b(new SdlBackend(world));
    b->libraries_ = std::make_unique<SdlLibraries>();
    if (!b->libraries_->ok()) {
        error = b->libraries_->error();
        return nullptr;
    }
    // Touches are handled as touches: no made-up mouse events beside them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Textures take their filter from this hint when they are created, so it is set before the
    // window's renderer exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // In software, the window's own pixels too: SDL would otherwise back them with the
    // graphics driver.
    if (options.forceSoftware) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A driver named in the environment overrides the choices below, the invisible ones included.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
#ifdef __linux__
    if (!asked && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "no display could be opened (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (!asked) {
        // Only the display systems that are named: no noise from trying the others.
        const bool x11 = std::getenv("DISPLAY") != nullptr;
        const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
        // With both set, SDL keeps its own order. With only WAYLAND_DISPLAY, Wayland is tried
        // first and X11 after it; with only DISPLAY, X11 alone.
        if (x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland,x11");
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display could be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    b->videoStarted_ = true;
    // SDL falls back to an invisible window when there is no screen; only take one on request.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // With SDL_VIDEODRIVER=dummy the dummy driver passes; reached without being asked for, it is
    // an error.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "no display could be opened (only SDL's invisible " + driver + " driver works)";
        return nullptr;
    }
    const int w = std::max(1, static_cast<int>(options.size.x));
    const int h = std::max(1, static_cast<int>(options.size.y));
    b->window_ = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
        SDL_WINDOW_RESIZABLE | (options.highDensity ? SDL_WINDOW_ALLOW_HIGHDPI : 0));
    if (!b->window_) {
        error = std::string("the window could not be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(b->window_, 180, 320);
    if (!options.forceSoftware) {
        Uint32 flags = SDL_RENDERER_ACCELERATED;
        if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
        b->renderer_ = SDL_CreateRenderer(b->window_, -1, flags);
        if (!b->renderer_)
            Log::Info(std::string("No accelerated renderer (") + SDL_GetError() +
                      "); drawing in software");
    }
    // Reached both when software was asked for and when the accelerated renderer failed, so only a
    // failure here is fatal.
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        error = std::string("no renderer for the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(b->renderer_, &info);
    // What the renderer really got, not what the options asked for; the pacer is built from it.
    b->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    b->software_ =
        (info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::string(info.name) == "software";
    b->changes_ = std::make_unique<CanvasChanges>(&art);
    Log::Info(std::string("Window ") + std::to_string(w) + "x" + std::to_string(h) + " on " +
              driver + ", renderer " + info.name + (b->vsync_ ? " with vsync" : ""));
    b->drawer_ = std::make_unique<WorldRenderer>(b->renderer_, art, fonts);
    // No frame of the window waits for a picture to be resized or read: workers do it, the
    // pictures of a scene about to be shown while its loading bar fills.
    b->drawer_->SetResizedCopies(ResizedCopies::OnWorker);
    // The world keeps a callback that refers to art, so the destructor takes it back.
    world.scenes().SetPreparer(
        [&art](const std::vector<std::string>& texts) { return art.Preload(texts); });
    b->diagnostics_ = std::make_unique<DiagnosticsOverlay>(
        b->renderer_, fonts, info.name, (info.flags & SDL_RENDERER_ACCELERATED) != 0);
    b->diagnostics_->SetShown(options.diagnostics);
    b->UpdateScreenSize(world);

    // Set before the sound opens, since OpenSound reads clipMaking_, perhaps only after the first
    // frame.
    if (options.soundsInSlices) {
        b->clipMaking_ = ClipMaking::InSlices;
        b->soundSlice_ = options.soundSliceSeconds;
    }
    if (options.sound) {
        if (options.soundAfterFirstFrame)
            b->soundWaiting_ = true;
        else
            b->OpenSound(world);
    }
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(b->window_);
    // 0 stands for an unknown refresh rate, whether the display or its mode could not be read.
    const double hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0
                          ? static_cast<double>(mode.refresh_rate)
                          : 0.0;
    b->pacer_ = std::make_unique<FramePacer>(hz, b->vsync_);
    // Taken last, so the time spent setting up is not part of the first FrameDelta.
    b->lastCounter_ = SDL_GetPerformanceCounter();
    return b;
}

void SdlBackend::OpenSound(World& world) {
    // Cleared before trying, so a device that fails to open is not tried again every frame; the
    // game stays silent.
    soundWaiting_ = false;
    std::string why;
    audio_ = SdlAudio::Open(why, clipMaking_);
    if (audio_)
        world.SetAudioDevice(audio_.get());
    else
        Log::Info("Sound is off: " + why);
}

SdlBackend::~SdlBackend() {
    if (drawer_) world_.scenes().SetPreparer({});
    // The world holds a bare pointer, taken back before audio_ goes, and only if no other device
    // has replaced it.
    if (audio_ && world_.audio() == audio_.get()) world_.SetAudioDevice(nullptr);
    audio_.reset();
    // The overlay and the drawer work with the renderer, and the renderer with the window, so they
    // go in that order.
    diagnostics_.reset();
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "";
    return info.name;
}

void SdlBackend::UpdateScreenSize(World& world) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // An empty size, as from a failed query, leaves the camera with the last usable one.
    if (w > 0 && h > 0)
        world.camera().SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
}

Vec2 SdlBackend::ToPixels(float windowX, float windowY) const {
    // Window coordinates and renderer pixels differ on high-density screens.
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // A window 540 wide with 1080 pixels of output gives 2, so x = 100 becomes 200. A window size
    // of zero falls back to 1, avoiding a division by zero.
    const float kx = ww > 0 ? static_cast<float>(pw) / ww : 1.0f;
    const float ky = wh > 0 ? static_cast<float>(ph) / wh : 1.0f;
    return {windowX * kx, windowY * ky};
}

// Ends the presses still held, for when the window may not be told of their release.
void SdlBackend::ReleaseAllPointers(World& world) {
    pointers_.ReleaseAll(world.pointer());
}

// SDL gives finger positions as shares of the window from 0 to 1: 0.5 on an output 1080 wide is
// pixel 540.
Vec2 SdlBackend::FingerPixels(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {x * static_cast<float>(w), y * static_cast<float>(h)};
}

bool SdlBackend::PollEvents(World& world) {
    // The game asks to keep the screen awake while it runs; the desktop honours it here.
    const bool awake = Platform::ScreenNeverSleeps();
    // The saver being off means the screen is kept awake, so SDL is called only when the wish and
    // the state differ.
    if (awake != (SDL_IsScreenSaverEnabled() == SDL_FALSE)) {
        if (awake)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    // The first frame is on the screen: now the audio device can take its time to open.
    if (soundWaiting_ && framesPresented_ > 0) OpenSound(world);
    // MakeClipsFor returning true means nothing is left to make; a slice of 0 then ends these
    // calls.
    if (audio_ && soundSlice_ > 0 && audio_->MakeClipsFor(soundSlice_)) soundSlice_ = 0;
    SDL_Event event;
    bool running = true;
    // HandleEvent stands first so that it runs even after a quit: the rest of the queue is
    // drained, and one false keeps running false.
    while (SDL_PollEvent(&event))
        running = HandleEvent(world, event) && running;
    return running;
}

// Returns false only when the window or the program is to close. Presses are released first, so
// none is left open in the world.
bool SdlBackend::HandleEvent(World& world, const SDL_Event& e) {
    PointerRouter& pointer = world.pointer();
    switch (e.type) {
        case SDL_QUIT:
            ReleaseAllPointers(world);
            return false;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    ReleaseAllPointers(world);
                    return false;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateScreenSize(world);
                    changes_->Invalidate();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                    // What the window showed may be gone: the next frame draws it all.
                    changes_->Invalidate();
                    break;
                // The release of a button or key may go to another window from now on, so
                // everything held is let go here.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED:
                    ReleaseAllPointers(world);
                    world.keyboard().ReleaseAll();
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            ReleaseAllPointers(world);
            break;
        case SDL_MOUSEBUTTONDOWN: {
            // Mouse events made from touches are skipped, since the same touch arrives as a finger
            // event and would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 at =
                ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            pointers_.MouseDown(at);
            pointer.Push(PointerKind::Down, at, WindowPointers::kMouse);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vec2 at =
                ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            if (pointers_.MouseMoved(at))
                pointer.Push(PointerKind::Move, at, WindowPointers::kMouse);
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 at =
                ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (pointers_.MouseUp(at)) pointer.Push(PointerKind::Up, at, WindowPointers::kMouse);
            break;
        }
        case SDL_FINGERDOWN: {
            const Vec2 at = FingerPixels(e.tfinger.x, e.tfinger.y);
            // FingerDown hands out the pointer id; later moves and the lift look it up by SDL's
            // finger id and are dropped if there is none.
            pointer.Push(PointerKind::Down, at, pointers_.FingerDown(e.tfinger.fingerId, at));
            break;
        }
        case SDL_FINGERMOTION: {
            const Vec2 at = FingerPixels(e.tfinger.x, e.tfinger.y);
            if (auto id = pointers_.FingerMoved(e.tfinger.fingerId, at))
                pointer.Push(PointerKind::Move, at, *id);
            break;
        }
        case SDL_FINGERUP: {
            const Vec2 at = FingerPixels(e.tfinger.x, e.tfinger.y);
            if (auto id = pointers_.FingerUp(e.tfinger.fingerId))
                pointer.Push(PointerKind::Up, at, *id);
            break;
        }
        case SDL_KEYUP:
            FeedKeyEvent(world, e.key);
            break;
        case SDL_KEYDOWN:
            FeedKeyEvent(world, e.key);
            // Key repeats are still fed to the keyboard above, but must not press Back or toggle
            // the overlay again while the key is held.
            if (e.key.repeat) break;
            if (liveBackKey_ &&
                (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                PressBackKey(world);
            if (e.key.keysym.sym == SDLK_F3) {
                diagnostics_->Toggle();
                // Switching the overlay off would leave its figures on the window unless the whole
                // picture is drawn again.
                changes_->Invalidate();
            }
            break;
        default:
            break;
    }
    return true;
}

double SdlBackend::FrameDelta() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - lastCounter_) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    // A stall longer than kMaxFrameSeconds counts as just that long; the rest is dropped, not
    // caught up, because lastCounter_ has already moved to now.
    return std::clamp(elapsed, 0.0, kMaxFrameSeconds);
}

void SdlBackend::Present(World& world) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // What changes the picture besides the scene: a picture's resized copy replacing its
    // scaled drawing, the overlay's figures. Copies are taken in before the damage is
    // reckoned, so the frame that first draws from one draws it everywhere it shows.
    const bool copiesArrived = drawer_->AdoptArrivedCopies() > 0;
    if (copiesArrived || diagnostics_->shown()) changes_->Invalidate();
    const CanvasDamage damage = changes_->Next(world, world.camera(), w, h);
    // Reset here so that a frame that draws nothing does not report the wait of an earlier one.
    presentWait_ = 0.0;
    presented_ = !damage.none();
    // Nothing changed: the window keeps showing the last picture.
    if (!presented_) return;
    // Only the software renderer draws straight into the window's pixels, which keep the last
    // picture between presents; an accelerated one redraws the lot.
    const bool partial = !damage.all && software_;
    if (partial) {
        drawer_->DrawAreas(world, world.camera(), damage.rects);
    } else {
        drawer_->Draw(world, world.camera());
    }
    diagnostics_->Draw(world, drawer_->stats());
    // The time presenting spends off the processor is the wait for the display (vsync) or
    // for the display server, not the game's work.
    const double wallBefore = SecondsNow();
    const double cpuBefore = ThreadCpuSeconds();
    if (partial) {
        // SDL queues drawing commands; they must reach the window's pixels before those areas are
        // copied to the screen.
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, damage.rects.data(),
                                     static_cast<int>(damage.rects.size()));
    } else {
        SDL_RenderPresent(renderer_);
    }
    // Taking 16 ms by the clock with 1 ms of processor time gives a wait of 15 ms. The two clocks
    // can differ slightly, so a negative result becomes 0.
    presentWait_ = std::max(0.0, (SecondsNow() - wallBefore) - (ThreadCpuSeconds() - cpuBefore));
    ++framesPresented_;
}

void SdlBackend::WaitForNextFrame() {
    // PauseAt can switch the pacer to its own clock; comparing before and after logs that once per
    // switch. An interval of 1/60 s is logged as 60 a second.
    const bool wasByClock = pacer_->pacingByClock();
    const double pause = pacer_->PauseAt(SecondsNow());
    if (pacer_->pacingByClock() && !wasByClock)
        Log::Info("Presenting does not wait for the display: frames are held to " +
                  std::to_string(std::lround(1.0 / pacer_->interval())) + " a second");
    if (pause > 0) std::this_thread::sleep_for(std::chrono::duration<double>(pause));
}

}  // namespace henna::sdl
