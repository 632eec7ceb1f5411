// SceneFuzz: arbitrary bytes as a scene file, built with every game component registered. The
// build either succeeds or fails with exactly one error line, never crashes, and a failed
// build leaves no object or component behind.
#include <filesystem>

#include "engine/scene/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "engine/world/World.h"
#include "fuzz/FuzzTargets.h"
#include "game/RegisterGame.h"

namespace henna::fuzz {

std::string CheckScene(std::string_view bytes) {
    static const bool registered = [] {
        game::RegisterGameComponents();
        return true;
    }();
    (void)registered;

    const std::filesystem::path assetDir = FreshScratchDir("scene");
    std::filesystem::create_directories(assetDir / "scenes");
    std::filesystem::create_directories(assetDir / "prefabs");
    TestWorldOptions options;
    options.assetDir = assetDir;
    TestWorld tw(options);
    World& world = tw.world();
    const std::filesystem::path file = SceneFilePath(assetDir, "Fuzz");
    WriteBytes(file, bytes);

    std::string error;
    auto json = ReadJsonFile(file, error);
    if (json) {
        SceneLoadResult result = BuildScene(world, assetDir, *json, file.string());
        if (result.ok) {
            // The fuzzed fields are not meant to make a playable scene: tear it down unrun.
            for (GameObject* root : result.roots)
                world.DestroyImmediate(root);
            world.ResumeLifecycle({});
            return {};
        }
        error = result.error;
        if (world.rootCount() != 0 || !world.components().empty())
            return "the failed build left objects behind: " + error;
    }
    if (error.empty()) return "the load failed without a message";
    if (error.find('\n') != std::string::npos) return "the error is more than one line: " + error;
    return {};
}

}  // namespace henna::fuzz

HENNA_FUZZ_ENTRY(CheckScene)
