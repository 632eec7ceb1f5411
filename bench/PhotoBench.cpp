// The wedding photo: drawing the stage at 1080 x 1920 with the software renderer and encoding
// it as PNG, which the game does in the frame the camera is pressed.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/SoftwareDrawing.h"
#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/backends/sdl/ScenePainter.h"
#include "engine/testing/TestWorld.h"

namespace henna::sdl {
namespace {

// Draws (and with `encode`, encodes) the settled wedding stage as the camera does.
void WeddingPhoto(benchmark::State& state, bool encode) {
    bench::SoftwareDrawing drawing(state);
    if (!drawing.ok()) return;
    ArtLibrary& art = drawing.art();
    FontLibrary& fonts = drawing.fonts();
    TestWorld tw;
    tw.LoadScene("Wedding");
    tw.StepSeconds(3.0);
    const GameObject* stage = tw.Find("/Canvas");
    const GameObject* panel = tw.Find("/Canvas/FinalPanel");
    if (!stage || !panel) {
        state.SkipWithError("the wedding scene has no /Canvas/FinalPanel");
        return;
    }
    ScenePictureRequest request;
    request.roots = {stage};
    request.hidden = {panel};
    ScenePainter painter(art, fonts);
    std::string error;
    (void)painter.Paint(tw.world(), request, error);  // textures made before the clock starts
    OffscreenCanvas canvas(art, fonts, request.size);
    DrawFilter filter{request.roots, {panel}};
    canvas.Render(tw.world(), &filter);
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (encode) {
            auto png = painter.Paint(tw.world(), request, error);
            bytes = png ? png->size() : 0;
            benchmark::DoNotOptimize(png);
        } else {
            canvas.Render(tw.world(), &filter);
        }
    }
    if (encode) state.counters["PNG KB"] = static_cast<double>(bytes) / 1024.0;
}

void BM_WeddingPhotoDraw1080x1920(benchmark::State& state) {
    WeddingPhoto(state, false);
}
BENCHMARK(BM_WeddingPhotoDraw1080x1920)->Unit(benchmark::kMillisecond);

void BM_WeddingPhotoDrawAndPng1080x1920(benchmark::State& state) {
    WeddingPhoto(state, true);
}
BENCHMARK(BM_WeddingPhotoDrawAndPng1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace henna::sdl
