// The window's frame cost: update and draw of the busiest shipped scene with the software
// renderer at 540 x 960 (the target is under 8 ms a frame on average).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/GuardBenchScene.h"
#include "bench/RestartingPopIns.h"
#include "bench/SoftwareDrawing.h"
#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/testing/TestWorld.h"
#include "game/core/GameManager.h"

namespace henna::sdl {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(HENNA_ASSET_DIR);

// Settles a scene for a second and a half (its reveals done) before it is measured.
void Settle(TestWorld& tw, const std::string& scene) {
    tw.LoadScene(scene);
    tw.StepSeconds(1.5);
}

// The shipped scene that draws the most (images, texts and sparkles) once settled.
std::string BusiestScene(ArtLibrary& art, FontLibrary& fonts) {
    OffscreenCanvas canvas(art, fonts);
    std::string busiest;
    int most = -1;
    for (const auto& entry : fs::directory_iterator(kAssets / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        TestWorld tw;
        Settle(tw, name);
        canvas.Render(tw.world());
        const RenderStats& s = canvas.stats();
        const int drawn = s.images + s.texts + s.sparkles;
        if (drawn > most) {
            most = drawn;
            busiest = name;
        }
    }
    return busiest;
}

// One frame (update, then draw) of `scene`, or of the busiest scene when it is empty.
void FrameOf(benchmark::State& state, std::string scene) {
    bench::SoftwareDrawing drawing(state);
    if (!drawing.ok()) return;
    ArtLibrary& art = drawing.art();
    FontLibrary& fonts = drawing.fonts();
    if (scene.empty()) scene = BusiestScene(art, fonts);
    TestWorld tw;
    Settle(tw, scene);
    OffscreenCanvas canvas(art, fonts, {540, 960});
    canvas.Render(tw.world());  // textures made before the clock starts
    canvas.Render(tw.world());
    for (auto _ : state) {
        tw.world().Frame(1.0 / 60.0);
        canvas.Render(tw.world());
    }
    const RenderStats& s = canvas.stats();
    state.SetLabel(scene);
    state.counters["images"] = s.images;
    state.counters["texts"] = s.texts;
    state.counters["sparkles"] = s.sparkles;
}

void BM_BusiestSceneFrameSoftware540x960(benchmark::State& state) {
    FrameOf(state, "");
}
BENCHMARK(BM_BusiestSceneFrameSoftware540x960)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The main menu with its daily reward window open and every animation running: the pop-ins
// start over twice a second so their scale tweens never settle, next to the breathing Play
// button and logo. Animated pictures change their drawn size nearly every frame.
void BM_AnimatedMainMenuFrameSoftware540x960(benchmark::State& state) {
    bench::SoftwareDrawing drawing(state);
    if (!drawing.ok()) return;
    TestWorld tw;
    game::GameManager::Instance().Initialized = true;
    if (!tw.LoadScene("MyMainMenu")) {
        state.SkipWithError("no main menu scene");
        return;
    }
    tw.StepSeconds(1.5);
    bench::RestartingPopIns popIns(tw.world());
    OffscreenCanvas canvas(drawing.art(), drawing.fonts(), {540, 960});
    canvas.Render(tw.world());
    for (auto _ : state) {
        popIns.BeforeFrame();
        tw.world().Frame(1.0 / 60.0);
        canvas.Render(tw.world());
    }
    state.counters["popIns"] = static_cast<double>(popIns.count());
    state.counters["images"] = canvas.stats().images;
}
BENCHMARK(BM_AnimatedMainMenuFrameSoftware540x960)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The busiest Wedding Guard moment (40 gate-crashers, 20 petals) updated and drawn.
void BM_GuardFrameSoftware540x960(benchmark::State& state) {
    bench::SoftwareDrawing drawing(state);
    if (!drawing.ok()) return;
    ArtLibrary& art = drawing.art();
    FontLibrary& fonts = drawing.fonts();
    TestWorld tw;
    if (!bench::BuildBusiestGuardField(tw)) {
        state.SkipWithError("the gameplay scene could not be set up");
        return;
    }
    OffscreenCanvas canvas(art, fonts, {540, 960});
    canvas.Render(tw.world());
    for (auto _ : state) {
        tw.world().Frame(1.0 / 60.0);
        canvas.Render(tw.world());
    }
    state.counters["images"] = canvas.stats().images;
}
BENCHMARK(BM_GuardFrameSoftware540x960)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Every shipped scene on its own, so a scene that costs more than it draws shows up too.
const bool kEverySceneRegistered = [] {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(kAssets / "scenes", ec)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        benchmark::RegisterBenchmark(("BM_SceneFrameSoftware540x960/" + name).c_str(),
                                     [name](benchmark::State& state) { FrameOf(state, name); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace henna::sdl
