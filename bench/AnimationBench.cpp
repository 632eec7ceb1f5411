// Interface animation cost: a headless frame of the main menu with every animation running
// (its pop-ins replayed so they never settle, its sways, drifts and breathing buttons), and
// the tween runner alone with many tweens. The target for the menu is under 20 us a frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/RestartingPopIns.h"
#include "engine/services/Log.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"
#include "game/RegisterGame.h"
#include "game/core/GameManager.h"

namespace henna {
namespace {

void BM_MainMenuFrameWithEveryAnimation(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    game::RegisterGameComponents();
    TestWorld tw;
    game::GameManager::Instance().Initialized = true;
    if (!tw.LoadScene("MyMainMenu")) {
        state.SkipWithError("no main menu scene");
        return;
    }
    tw.Step(2);
    bench::RestartingPopIns popIns(tw.world());
    for (auto _ : state) {
        popIns.BeforeFrame();
        tw.world().Frame(1.0 / 60.0);
    }
    state.counters["popIns"] = static_cast<double>(popIns.count());
    state.counters["tweens"] = static_cast<double>(tw.world().tweens().count());
}
BENCHMARK(BM_MainMenuFrameWithEveryAnimation)->Unit(benchmark::kMicrosecond);

void BM_FrameWith200PingPongTweens(benchmark::State& state) {
    TestWorld tw;
    for (int i = 0; i < 200; ++i) {
        GameObject* o = tw.Create("T" + std::to_string(i));
        Tween::RotateTo(*o, TweenArgs().Set("z", 10).Set("time", 1.0).Set("loopType", "pingPong"));
    }
    tw.Step(2);
    for (auto _ : state)
        tw.world().Frame(1.0 / 60.0);
}
BENCHMARK(BM_FrameWith200PingPongTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace henna
