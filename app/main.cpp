// henna: starts the game, in a window or headless.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/DevTools.h"
#include "app/Display.h"
#include "app/Options.h"
#include "app/autoplay/Bot.h"
#include "engine/backends/RunLoop.h"
#include "engine/i18n/StartLanguage.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Background.h"
#include "engine/services/DataFolderLock.h"
#include "engine/services/Files.h"
#include "engine/services/GameFolders.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/services/Prefs.h"
#include "engine/world/World.h"
#include "game/RegisterGame.h"
#include "game/photo/PhotoFolder.h"

using namespace henna;

namespace {

// The exit code of a copy that found its data folder in use by another.
constexpr int kExitDataFolderInUse = 3;

std::string FirstScene(const std::filesystem::path& assetDir) {
    std::string error;
    auto settings = ReadJsonFile(assetDir / "game.json", error);
    if (!settings) {
        Log::Error("Game settings could not be read: " + error);
        return "MySplashScreen";
    }
    if (auto it = settings->find("firstScene"); it != settings->end() && it->is_string())
        return it->get<std::string>();
    Log::Error("Game settings " + (assetDir / "game.json").string() + " name no \"firstScene\"");
    return "MySplashScreen";
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    if (auto exit = app::ParseOptions(argc, argv, options)) return *exit;
    Log::SetStderrLevel(options.logLevel);
    app::Display display(options.display, options.headless);
    if (auto exit = display.Prepare()) return *exit;
    app::DevTools devTools(options.devTools, options.headless);
    if (auto exit = devTools.Prepare(options.scene)) return *exit;

    game::RegisterGameComponents();
    if (!options.dataDir.empty()) Files::SetDataDir(options.dataDir);
    // One copy per data folder, taken before anything there is read: a second copy would
    // save over this one's progress.
    std::unique_ptr<DataFolderLock> folderLock = DataFolderLock::ForThisPlatform();
    {
        std::string why;
        const LockOutcome lock = folderLock->Acquire(Files::DataDir(), why);
        if (lock == LockOutcome::TakenByAnother) {
            display.TellWhyNotStarting("the game is already running with the data folder " +
                                       Excerpt(Files::DataDir().string()) + " (" + why +
                                       "); close that copy first, or give another --data-dir");
            return kExitDataFolderInUse;
        }
        // A folder that could not be made was told of already, with what it means.
        std::error_code ec;
        if (lock == LockOutcome::Unavailable && std::filesystem::is_directory(Files::DataDir(), ec))
            Log::Warning("Playing without the data folder lock: " + why +
                         "; a second copy of the game on this folder would not be stopped");
    }
    if (!options.photos.empty()) game::PhotoFolder::SetOverride(options.photos);
    UseStartLanguage(options.language);

    WorldConfig config;
    config.assetDir = options.assetDir.empty() ? RunningGameFolders().assets : options.assetDir;
    Log::Info("Assets from " + Excerpt(config.assetDir.string()));
    World world(config);
    // However the run ends, the saves still on their way reach the disk (and their reports
    // the log) while the world lives.
    struct FinishWrites {
        ~FinishWrites() { Background::Finish(); }
    } finishWrites;

    // The window (and its sound) comes first, so the first scene's sounds can play.
    int openExit = 0;
    std::unique_ptr<Backend> backend = display.Open(world, openExit);
    if (!backend) return openExit;

    const std::string first = options.scene.empty() ? FirstScene(config.assetDir) : options.scene;
    // Its pictures are read (on workers) before the first frame, not in it.
    world.scenes().Prepare(first);
    const bool started = world.scenes().LoadNow(first);
    // And those of what it prepares as it wakes (the scene that follows the consent dialog):
    // the window shows nothing until the first frame anyway.
    Background::Finish();
    if (!started) {
        // Without its first scene the game has nothing to show: say so instead of idling.
        std::cerr << "henna: the scene '" << Excerpt(first)
                  << "' could not be started (see the error above)"
                  << (options.scene.empty() ? "" : "; check --scene") << "\n";
        return options.scene.empty() ? 1 : 2;
    }

    LoopOptions loop;
    loop.seconds = options.seconds;
    FrameHooks hooks;
    std::optional<autoplay::Bot> bot;
    if (options.autoplay) {
        autoplay::BotSettings settings;
        if (options.autoplayRoute == "levels") {
            // A level lasts up to two minutes and the route passes well over a hundred scenes.
            settings.route = autoplay::BotRoute::Levels;
            settings.sceneBudget = 300.0;
            settings.maxScenes = 400;
        }
        bot.emplace(std::cout, settings);
    }
    if (bot) bot->Install(hooks);
    backend = devTools.Attach(world, first, std::move(backend), loop, hooks);
    display.Attach(hooks);
    RunLoop(world, *backend, loop, hooks);
    display.Finish(world);
    int exit = devTools.Finish(world);
    if (bot) {
        const int botExit = bot->Finish();
        if (exit == 0) exit = botExit;
    }
    Prefs::SaveIfDirty();
    return exit;
}
