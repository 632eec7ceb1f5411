#include "app/Display.h"

#include <iostream>
#include <string>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/world/World.h"

#ifdef HENNA_HAVE_SDL
#include "app/SdlModuleLoader.h"
#endif

namespace henna::app {

#ifdef HENNA_HAVE_SDL
// The window module, opened when the run first needs it (SdlModuleLoader.h).
struct Display::Parts {
    std::unique_ptr<sdl::SdlModule> module;
    std::string error;  // why it could not be opened or started
    bool tried = false;

    sdl::SdlModule* Module() {
        if (tried) return module.get();
        tried = true;
        module = LoadRunningSdlModule(error);
        if (module && !module->Start(error)) module.reset();
        return module.get();
    }
};
#else
struct Display::Parts {};
#endif

Display::Display(DisplayOptions options, bool headless)
    : options_(std::move(options)), headless_(headless), parts_(std::make_unique<Parts>()) {}

Display::~Display() {
#ifdef HENNA_HAVE_SDL
    // The painter calls into the module, which goes with the parts.
    ScenePicture::SetPainter({});
    ScenePicture::SetPreparer({});
#endif
}

std::optional<int> Display::Prepare() {
#ifdef HENNA_HAVE_SDL
    // A headless run without screenshots opens the module only if it takes a photo.
    if ((!headless_ || !options_.screenshots.empty()) && !parts_->Module()) {
        if (headless_)
            std::cerr << "henna: --screenshots: " << parts_->error << "\n";
        else
            std::cerr << "henna: " << parts_->error
                      << ".\nRun with --headless to play without a window.\n";
        return 1;
    }
    return std::nullopt;
#else
    if (!options_.screenshots.empty()) {
        std::cerr << "henna: --screenshots needs the SDL backend, and this build has none\n";
        return 2;
    }
    return std::nullopt;
#endif
}

std::unique_ptr<Backend> Display::Open(World& world, int& exitCode) {
#ifdef HENNA_HAVE_SDL
    if (!options_.screenshots.empty()) {
        std::string error;
        if (!parts_->Module()->StartScreenshots(world, options_.screenshots, error)) {
            std::cerr << "henna: --screenshots: " << error << "\n";
            exitCode = 2;
            return nullptr;
        }
    }
    // Drawn offscreen, so the game's pictures (photos) work headless as in the window.
    Parts* parts = parts_.get();
    ScenePicture::SetPainter([parts](const World& world, const ScenePictureRequest& request,
                                     std::string& error) -> ScenePicture::Encoder {
        sdl::SdlModule* module = parts->Module();
        if (!module) {
            error = parts->error;
            return {};
        }
        return module->PaintPicture(world, request, error);
    });
    if (headless_) {
        if (options_.fps) Log::Info("--fps: a headless run has no window to show the overlay in");
        return std::make_unique<HeadlessBackend>();
    }
    // A window's frames must not wait for a photo: its pictures are made ready ahead (a
    // headless run draws them at the tap instead).
    ScenePicture::SetPreparer([parts](const World& world, const ScenePictureRequest& request) {
        return parts->Module()->PreparePicture(world, request);
    });
    sdl::SdlWindowOptions window;
    window.forceSoftware = options_.software;
    window.sound = !options_.mute;
    window.diagnostics = options_.fps;
    std::string error;
    auto backend = parts_->Module()->OpenWindow(world, window, error);
    if (!backend) {
        std::cerr << "henna: " << error << ".\nRun with --headless to play without a window.\n";
        exitCode = 1;
        return nullptr;
    }
    // The player's links (rate us, more games, privacy, the banner) open in the browser;
    // headless runs keep the opener that only logs them.
    Platform::UseDesktopOpener();
    return backend;
#else
    (void)world;
    if (headless_) return std::make_unique<HeadlessBackend>();
    std::cerr << "henna: this build has no window (built without SDL); run with --headless\n";
    exitCode = 1;
    return nullptr;
#endif
}

void Display::Attach(FrameHooks& hooks) {
#ifdef HENNA_HAVE_SDL
    if (options_.screenshots.empty() || !parts_->module) return;
    sdl::SdlModule* module = parts_->module.get();
    auto before = std::move(hooks.afterFrame);
    hooks.afterFrame = [module, before = std::move(before)](World& world) {
        if (before) before(world);
        module->ScreenshotAfterFrame(world);
    };
#else
    (void)hooks;
#endif
}

void Display::TellWhyNotStarting(const std::string& line) {
    std::cerr << "henna: " << line << "\n";
#ifdef HENNA_HAVE_SDL
    // The window run has opened the module by now; without it there is no box to show.
    if (!headless_ && parts_->module) parts_->module->ShowErrorBox("Henna", line);
#endif
}

void Display::Finish(World& world) {
#ifdef HENNA_HAVE_SDL
    if (!options_.screenshots.empty() && parts_->module) parts_->module->FinishScreenshots(world);
#else
    (void)world;
#endif
}

}  // namespace henna::app
