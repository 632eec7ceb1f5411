// What a scene switch costs the frame it happens in: reading the biggest scene file into a tree
// (a worker does it while the loading bar fills, but a headless run passes the bar at once and
// waits for it), and building the scene from that tree while the one before is taken down.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/records/Json.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGame.h"

namespace henna::bench {
namespace {

void BM_ReadTheBiggestSceneFile(benchmark::State& state) {
    const auto text =
        Files::ReadAll(std::filesystem::path(HENNA_ASSET_DIR) / "scenes" / "GirlDressing.json");
    if (!text) {
        state.SkipWithError("GirlDressing.json could not be read");
        return;
    }
    for (auto _ : state) {
        auto tree = ParseJson(*text);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text->size()));
}
BENCHMARK(BM_ReadTheBiggestSceneFile)->Unit(benchmark::kMicrosecond);

// One switch between the two biggest dress-up scenes, each way in turn: the file read, the
// new scene built and started, the old one taken down.
void BM_SwitchBetweenTheBiggestScenes(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    game::RegisterGameComponents();
    TestWorld tw;
    const char* scenes[] = {"GirlDressing", "GirlMakeup"};
    int next = 0;
    for (auto _ : state) {
        if (!tw.LoadScene(scenes[next])) {
            state.SkipWithError("the scene could not be loaded");
            return;
        }
        next = 1 - next;
    }
    state.counters["components"] = static_cast<double>(tw.world().components().size());
}
BENCHMARK(BM_SwitchBetweenTheBiggestScenes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace henna::bench
