// The wedding photo: drawing the stage at 1080 x 1920 with the software renderer, which the
// frame the camera is pressed does (the painter's canvas, its pictures resized ahead as in the
// window, and the copy handed to the encoder), and encoding it as PNG, which a worker does.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/SoftwareDrawing.h"
#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/backends/sdl/ScenePainter.h"
#include "engine/services/Background.h"
#include "engine/testing/TestWorld.h"

namespace henna::sdl {
namespace {

enum class Part { RepeatedDraw, TapFrame, TapFrameAndPng };

// Draws (and encodes) the settled wedding stage as the camera does.
void WeddingPhoto(benchmark::State& state, Part part) {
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
    // As in the window: the photo's pictures resized and made into textures ahead.
    for (int i = 0; i < 1000 && !painter.Prepare(tw.world(), request); ++i) {
        Background::Finish();
        tw.Step(1);
    }
    OffscreenCanvas canvas(art, fonts, request.size);
    DrawFilter filter{request.roots, {panel}};
    canvas.Render(tw.world(), &filter);
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (part == Part::RepeatedDraw) {
            canvas.Render(tw.world(), &filter);
            continue;
        }
        ScenePicture::Encoder encoder = painter.Paint(tw.world(), request, error);
        if (part == Part::TapFrameAndPng) {
            auto png = encoder ? encoder(error) : std::nullopt;
            bytes = png ? png->size() : 0;
            benchmark::DoNotOptimize(png);
        }
        benchmark::DoNotOptimize(encoder);
    }
    if (part == Part::TapFrameAndPng)
        state.counters["PNG KB"] = static_cast<double>(bytes) / 1024.0;
}

// A canvas drawn again and again, resized copies of its pictures kept (screenshots).
void BM_WeddingPhotoDraw1080x1920(benchmark::State& state) {
    WeddingPhoto(state, Part::RepeatedDraw);
}
BENCHMARK(BM_WeddingPhotoDraw1080x1920)->Unit(benchmark::kMillisecond);

// What the camera's frame does: every photo the same, however many in a row.
void BM_WeddingPhotoTapFrame1080x1920(benchmark::State& state) {
    WeddingPhoto(state, Part::TapFrame);
}
BENCHMARK(BM_WeddingPhotoTapFrame1080x1920)->Unit(benchmark::kMillisecond);

// The whole photo, the worker's encoding included.
void BM_WeddingPhotoDrawAndPng1080x1920(benchmark::State& state) {
    WeddingPhoto(state, Part::TapFrameAndPng);
}
BENCHMARK(BM_WeddingPhotoDrawAndPng1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace henna::sdl
