// The browser game: the desktop's game, started by the page and called once per display frame.
//
// The page has read the data folder from IndexedDB before main runs (webPre.js). main builds
// the world, opens the canvas as SDL's window, starts the first scene and hands the frames to
// the browser; it returns at once and the page keeps running the frames. Options come from
// the page's address: --seed N, --pin-clock (the browser test's repeatable runs),
// --log-level LEVEL and --lang CODE (as on the desktop: this visit only). Without a language
// chosen in the settings the game speaks the browser's (navigator.languages).
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "app/web/WebGame.h"
#include "engine/backends/RunLoop.h"
#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/ScenePainter.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/web/WebPage.h"
#include "engine/backends/web/WebPlatform.h"
#include "engine/i18n/StartLanguage.h"
#include "engine/input/DialogCloser.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Clock.h"
#include "engine/services/DataFolderLock.h"
#include "engine/services/Files.h"
#include "engine/services/GameFolders.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/world/World.h"
#include "game/RegisterGame.h"
#include "game/core/SaveData.h"
#include "game/photo/PhotoFolder.h"

using namespace henna;

namespace {

struct WebOptions {
    uint64_t seed = Random::kDefaultSeed;
    bool pinClock = false;
    LogLevel logLevel = LogLevel::Info;
    std::string language;  // empty: the stored choice, else the browser's
};

// The page only passes what it checked; anything else is reported and ignored.
WebOptions ParseWebOptions(int argc, char** argv) {
    WebOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--pin-clock") {
            options.pinClock = true;
        } else if (arg == "--log-level" && hasValue) {
            const std::string_view level = argv[++i];
            options.logLevel = level == "error"     ? LogLevel::Error
                               : level == "warning" ? LogLevel::Warning
                                                    : LogLevel::Info;
        } else if (arg == "--lang" && hasValue) {
            options.language = argv[++i];
        } else {
            std::cerr << "henna: ignoring the page's option " << Excerpt(arg) << "\n";
        }
    }
    return options;
}

std::string FirstScene(const std::filesystem::path& assetDir) {
    std::string error;
    auto settings = ReadJsonFile(assetDir / "game.json", error);
    if (settings)
        if (auto it = settings->find("firstScene"); it != settings->end() && it->is_string())
            return it->get<std::string>();
    Log::Error("Game settings could not be read: " + error);
    return "MySplashScreen";
}

// Everything the page's frames need, alive until the page goes away.
struct WebGame {
    web::WebPlatform platform;
    std::unique_ptr<DataFolderLock> folderLock;
    std::unique_ptr<World> world;
    std::unique_ptr<sdl::ArtLibrary> art;
    std::unique_ptr<sdl::FontLibrary> fonts;
    std::unique_ptr<sdl::ScenePainter> painter;
    std::unique_ptr<sdl::SdlBackend> backend;
    LoopOptions loop;
    FrameHooks hooks;
    std::unique_ptr<FrameStepper> stepper;
    int frames = 0;
};

WebGame* running = nullptr;

void RunFrame(void* /*unused*/) {
    if (!running->stepper->Step()) emscripten_cancel_main_loop();
    ++running->frames;
    running->platform.AfterFrame();
    henna_web_report(SceneManager::ActiveSceneName().c_str(), game::SaveData::Instance().Coins,
                     running->frames, running->world->time().realtime);
}

}  // namespace

/// The phone's back gesture (through the page's history): the back key, as on the desktop.
extern "C" EMSCRIPTEN_KEEPALIVE void henna_web_back() {
    if (running && running->world) PressBackKey(*running->world);
}

World* web::RunningWorld() {
    return running ? running->world.get() : nullptr;
}

int main(int argc, char** argv) {
    const WebOptions options = ParseWebOptions(argc, argv);
    Log::SetStderrLevel(options.logLevel);
    Random::InitState(options.seed);
    if (options.pinClock) Clock::Pin();

    running = new WebGame();
    game::RegisterGameComponents();
    Files::SetDataDir(web::WebPlatform::kDataDir);
    // Held by the page already (a second tab never gets here); taken so the game's rule of one
    // copy per folder reads the same as on the desktop.
    running->folderLock = DataFolderLock::ForThisPlatform();
    {
        std::string why;
        if (running->folderLock->Acquire(Files::DataDir(), why) != LockOutcome::Held)
            Log::Warning("Playing without the data folder lock: " + why);
    }
    // The toast then names a photo as "photos/wedding-....png", under the data folder.
    setenv("HOME", web::WebPlatform::kDataDir, 1);
    game::PhotoFolder::SetOverride(web::WebPlatform::kPhotoDir);
    if (!running->platform.storageKept())
        Log::Warning("The data folder lives in memory only: progress will not be kept");
    UseStartLanguage(options.language);

    WorldConfig config;
    config.assetDir = RunningGameFolders().assets;
    running->world = std::make_unique<World>(config);
    World& world = *running->world;
    running->art = std::make_unique<sdl::ArtLibrary>(RunningGameFolders().art);
    running->fonts = std::make_unique<sdl::FontLibrary>(config.assetDir / "fonts");
    running->painter = std::make_unique<sdl::ScenePainter>(*running->art, *running->fonts);
    running->painter->Install();

    sdl::SdlWindowOptions window;
    window.highDensity = true;
    window.soundsInSlices = true;
    window.soundAfterFirstFrame = true;
    std::string error;
    running->backend =
        sdl::SdlBackend::Create(world, *running->art, *running->fonts, window, error);
    if (!running->backend) {
        std::cerr << "henna: " << error << "\n";
        return 1;
    }
    const std::string first = FirstScene(config.assetDir);
    if (!world.scenes().LoadNow(first)) {
        std::cerr << "henna: the scene '" << Excerpt(first) << "' could not be started\n";
        return 1;
    }
    Log::Info("Ready " + std::to_string(static_cast<int>(henna_web_page_seconds() * 1000)) +
              " ms after the page began to load");
    running->stepper =
        std::make_unique<FrameStepper>(world, *running->backend, running->loop, running->hooks);
    // The browser calls a frame per display frame; main returns and the page runs on.
    emscripten_set_main_loop_arg(RunFrame, nullptr, 0, false);
    return 0;
}
