// Interface animation cost: a headless frame of the main menu with every animation running
// (its pop-ins replayed so they never settle, its sways, drifts and breathing buttons), and
// the tween runner alone with many tweens. The target for the menu is under 20 us a frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"
#include "game/RegisterGame.h"
#include "game/core/GameManager.h"
#include "game/ui_anim/UIAnimationsManager.h"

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
    std::vector<game::UIAnimationsManager*> popIns;
    for (Component* c : tw.world().components())
        if (auto* m = dynamic_cast<game::UIAnimationsManager*>(c); m && m->isActiveAndEnabled())
            popIns.push_back(m);
    int frame = 0;
    for (auto _ : state) {
        // Every pop-in starts over twice a second, before it is done, so its tweens and
        // routines never rest.
        if (frame++ % 30 == 0) {
            for (game::UIAnimationsManager* m : popIns)
                m->reFresh = true;
        }
        tw.world().Frame(1.0 / 60.0);
    }
    state.counters["popIns"] = static_cast<double>(popIns.size());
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
