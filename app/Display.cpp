#include "app/Display.h"

#include <iostream>
#include <string>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/services/GameFolders.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/world/World.h"

#ifdef HENNA_HAVE_SDL
#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/ScenePainter.h"
#include "engine/backends/sdl/ScreenshotWriter.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdl/SdlLibraries.h"
#endif

namespace henna::app {

#ifdef HENNA_HAVE_SDL
struct Display::Parts {
    sdl::SdlLibraries libraries;
    std::unique_ptr<sdl::ArtLibrary> art;
    std::unique_ptr<sdl::FontLibrary> fonts;
    std::unique_ptr<sdl::ScreenshotWriter> screenshots;
    std::unique_ptr<sdl::ScenePainter> painter;  // pictures the game asks for (photos)

    void Load(const World& world) {
        if (art) return;
        art = std::make_unique<sdl::ArtLibrary>();
        fonts = std::make_unique<sdl::FontLibrary>(FontFolder(world.config().assetDir));
    }
};
#else
struct Display::Parts {};
#endif

Display::Display(DisplayOptions options, bool headless)
    : options_(std::move(options)), headless_(headless) {}

Display::~Display() = default;

std::optional<int> Display::Prepare() {
#ifdef HENNA_HAVE_SDL
    parts_ = std::make_unique<Parts>();
    if (!parts_->libraries.ok() && (!headless_ || !options_.screenshots.empty())) {
        std::cerr << "henna: " << parts_->libraries.error() << "\n";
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
        parts_->Load(world);
        parts_->screenshots = std::make_unique<sdl::ScreenshotWriter>(options_.screenshots,
                                                                      *parts_->art, *parts_->fonts);
        std::string error;
        if (!parts_->screenshots->Prepare(error)) {
            std::cerr << "henna: --screenshots: " << error << "\n";
            exitCode = 2;
            return nullptr;
        }
    }
    if (parts_->libraries.ok()) {
        // Drawn offscreen, so the game's pictures work headless as in the window.
        parts_->Load(world);
        parts_->painter = std::make_unique<sdl::ScenePainter>(*parts_->art, *parts_->fonts);
        // A window's frames must not wait for a photo: its pictures are resized ahead.
        parts_->painter->Install(/*prepareAhead=*/!headless_);
    }
    if (headless_) {
        if (options_.fps) Log::Info("--fps: a headless run has no window to show the overlay in");
        return std::make_unique<HeadlessBackend>();
    }
    parts_->Load(world);
    sdl::SdlWindowOptions window;
    window.forceSoftware = options_.software;
    window.sound = !options_.mute;
    window.diagnostics = options_.fps;
    std::string error;
    auto backend = sdl::SdlBackend::Create(world, *parts_->art, *parts_->fonts, window, error);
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
    if (!parts_ || !parts_->screenshots) return;
    sdl::ScreenshotWriter* writer = parts_->screenshots.get();
    auto before = std::move(hooks.afterFrame);
    hooks.afterFrame = [writer, before = std::move(before)](World& world) {
        if (before) before(world);
        writer->AfterFrame(world);
    };
#else
    (void)hooks;
#endif
}

void Display::TellWhyNotStarting(const std::string& line) {
    std::cerr << "henna: " << line << "\n";
#ifdef HENNA_HAVE_SDL
    if (!headless_) sdl::ShowErrorBox("Henna", line);
#endif
}

void Display::Finish(World& world) {
#ifdef HENNA_HAVE_SDL
    if (parts_ && parts_->screenshots) parts_->screenshots->Finish(world);
#else
    (void)world;
#endif
}

}  // namespace henna::app
