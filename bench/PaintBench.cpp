// Painting a colour layer: one window frame of the bride's spa with the software renderer at
// 540 x 960 while the mask brush moves across her face, a stroke stamped every frame (the
// target is the window frame's 8 ms), and the stroke alone without drawing.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/SoftwareDrawing.h"
#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/backends/sdl/PaintedLayers.h"
#include "engine/backends/sdl/WorldRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/PaintedImage.h"

namespace henna::sdl {
namespace {

// Where the brush is at frame `i`: back and forth across the layer, a row lower each pass.
Vec2 BrushAt(const Rect& r, int i) {
    const int pass = (i / 30) % 6;
    const float t = static_cast<float>(i % 30) / 30.0f;
    const float x = pass % 2 == 0 ? r.left() + t * r.size.x : r.right() - t * r.size.x;
    return {x, r.top() + (static_cast<float>(pass) + 0.5f) * r.size.y / 6.0f};
}

PaintedImage* MaskOf(TestWorld& tw) {
    tw.LoadScene("GirlSpa");
    tw.StepSeconds(1.5);
    return tw.Find("/Canvas/Face/MaskLayer")->GetComponent<PaintedImage>();
}

void BM_PaintingTheMaskFrameSoftware540x960(benchmark::State& state) {
    bench::SoftwareDrawing drawing(state);
    if (!drawing.ok()) return;
    TestWorld tw;
    PaintedImage* mask = MaskOf(tw);
    const Rect r = mask->transform().worldRect();
    OffscreenCanvas canvas(drawing.art(), drawing.fonts(), {540, 960});
    canvas.Render(tw.world());
    int frame = 0;
    for (auto _ : state) {
        mask->Stroke(BrushAt(r, frame), BrushAt(r, frame + 1), mask->brushRadius,
                     frame % 360 < 180);
        ++frame;
        tw.world().Frame(1.0 / 60.0);
        canvas.Render(tw.world());
    }
    const uint64_t composed = canvas.worldRenderer()->paintedLayers().composedPixels();
    state.counters["composedPixelsPerFrame"] =
        benchmark::Counter(static_cast<double>(composed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PaintingTheMaskFrameSoftware540x960)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PaintingTheMaskStrokeOnly(benchmark::State& state) {
    TestWorld tw;
    game::RegisterGameComponents();
    PaintedImage* mask = MaskOf(tw);
    const Rect r = mask->transform().worldRect();
    int frame = 0;
    for (auto _ : state) {
        mask->Stroke(BrushAt(r, frame), BrushAt(r, frame + 1), mask->brushRadius,
                     frame % 360 < 180);
        ++frame;
    }
}
BENCHMARK(BM_PaintingTheMaskStrokeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace henna::sdl
