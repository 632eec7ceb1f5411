// Engine frame costs: a scene of idle components, and many running timed routines.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/testing/TestWorld.h"

namespace henna {
namespace {

class Idle final : public Component {
  public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

class Ticker final : public Component {
  public:
    Routine Run() {
        while (true)
            co_await Wait(0.05);
    }
};

// The frame's cost per object (per_object, in seconds) should stay flat as a scene grows:
// each object carries one component with an (empty) Update, all under one root.
void BM_FrameWithIdleObjects(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    TestWorld tw;
    GameObject* root = tw.Create("Root");
    for (int i = 0; i < count; ++i)
        tw.Create("O" + std::to_string(i), root)->AddComponent<Idle>();
    tw.Step(2);
    for (auto _ : state)
        tw.world().Frame(1.0 / 60.0);
    state.counters["per_object"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_FrameWithIdleObjects)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

void BM_FrameWith100Routines(benchmark::State& state) {
    TestWorld tw;
    for (int i = 0; i < 100; ++i) {
        auto* t = tw.Create("T" + std::to_string(i))->AddComponent<Ticker>();
        t->StartCoroutine(t->Run());
    }
    tw.Step(2);
    for (auto _ : state)
        tw.world().Frame(1.0 / 60.0);
}
BENCHMARK(BM_FrameWith100Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace henna
