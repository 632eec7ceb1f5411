// One headless frame of the busiest Wedding Guard moment: 40 gate-crashers and 20 petals in
// flight, their trigger contacts and the level's rules (the target is under 30 us).
#include <benchmark/benchmark.h>

#include "bench/GuardBenchScene.h"
#include "engine/services/Log.h"
#include "game/RegisterGame.h"

namespace henna::bench {
namespace {

void BM_GuardFrameHeadless40Enemies20Petals(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    game::RegisterGameComponents();
    TestWorld tw;
    if (!BuildBusiestGuardField(tw)) {
        state.SkipWithError("the gameplay scene could not be set up");
        return;
    }
    for (auto _ : state)
        tw.world().Frame(1.0 / 60.0);
    state.counters["objects"] = static_cast<double>(tw.world().components().size());
}
BENCHMARK(BM_GuardFrameHeadless40Enemies20Petals)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
}  // namespace henna::bench
