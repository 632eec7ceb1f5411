// SceneRunFuzz: arbitrary bytes as a scene that is then started and played: loaded with every
// game component registered, its lifecycle run, and stepped for two seconds of frames with taps
// and a drag across the canvas, so the components' own code runs on the fuzzed values. Nothing
// may crash or hang, and every message stays one line.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/scene/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "fuzz/FuzzTargets.h"
#include "game/RegisterGame.h"

namespace henna::fuzz {

std::string CheckSceneRun(std::string_view bytes) {
    static const bool registered = [] {
        game::RegisterGameComponents();
        return true;
    }();
    (void)registered;

    const std::filesystem::path assetDir = FreshScratchDir("scene-run");
    std::filesystem::create_directories(assetDir / "scenes");
    // The game's own prefabs and promotion list, so a scene that uses them can build them.
    for (const char* shared : {"prefabs", "CrossPromotion"}) {
        std::error_code ec;
        std::filesystem::create_directory_symlink(std::filesystem::path(HENNA_ASSET_DIR) / shared,
                                                  assetDir / shared, ec);
    }
    WriteBytes(assetDir / "scenes" / "Fuzz.json", bytes);
    TestWorldOptions options;
    options.assetDir = assetDir;
    options.dataDir = assetDir / "data";
    TestWorld tw(options);
    if (tw.LoadScene("Fuzz")) {
        // Taps over a grid of the canvas, a drag across it, then time for routines to run.
        for (float y = 80; y < 960; y += 160) {
            for (float x = 90; x < 540; x += 180)
                tw.Tap({x, y});
        }
        tw.Press({40, 480});
        tw.DragTo({500, 480}, 6);
        tw.Release();
        tw.StepSeconds(2.0);
    }
    // HENNA_FUZZ_DEBUG=1 shows what an input did.
    if (std::getenv("HENNA_FUZZ_DEBUG")) {
        for (const LogLine& line : tw.log().lines())
            std::fprintf(stderr, "%s\n", line.text.c_str());
    }
    for (const LogLine& line : tw.log().lines()) {
        if (line.text.find('\n') != std::string::npos)
            return "a message is more than one line: " + line.text;
    }
    return {};
}

}  // namespace henna::fuzz

HENNA_FUZZ_ENTRY(CheckSceneRun)
