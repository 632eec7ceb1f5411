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

void BM_FrameWith1000IdleObjects(benchmark::State& state) {
    TestWorld tw;
    GameObject* root = tw.Create("Root");
    for (int i = 0; i < 1000; ++i)
        tw.Create("O" + std::to_string(i), root)->AddComponent<Idle>();
    tw.Step(2);
    for (auto _ : state)
        tw.world().Frame(1.0 / 60.0);
}
BENCHMARK(BM_FrameWith1000IdleObjects)->Unit(benchmark::kMicrosecond);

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
