// Texts in every language: drawing one into a picture (what the text cache does once per text
// and size; Hindi is shaped by HarfBuzz), and a window frame of the main menu in Hindi, whose
// texts come from the cache like English ones.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "bench/SoftwareDrawing.h"
#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/backends/sdl/TextRender.h"
#include "engine/i18n/Language.h"
#include "engine/i18n/Translate.h"
#include "engine/testing/TestWorld.h"
#include "game/core/GameManager.h"

namespace henna::sdl {
namespace {

// The consent question, the longest text of the game, wrapped in its 420-point frame.
void BM_RenderTheConsentText(benchmark::State& state, const char* code) {
    bench::SoftwareDrawing drawing(state);
    if (!drawing.ok()) return;
    LanguageScope language(code);
    if (!language.ok()) {
        state.SkipWithError(language.error().c_str());
        return;
    }
    const std::string text =
        p_("Consent/Canvas/Dialog/Body",
           "Henna shows ads to stay free.\nWe and our ad partners may use\nyour device data for "
           "them.\nDo you agree?");
    for (auto _ : state) {
        SDL_Surface* s = RenderText(drawing.fonts(), text, 22, false, TextAlign::Center, 420,
                                    SDL_Color{90, 31, 58, 255});
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
}
BENCHMARK_CAPTURE(BM_RenderTheConsentText, en, "en")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderTheConsentText, hi, "hi")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderTheConsentText, es, "es")->Unit(benchmark::kMicrosecond);

// A Hindi toast naming a file: two faces on one line.
void BM_RenderAHindiToastWithAFileName(benchmark::State& state) {
    bench::SoftwareDrawing drawing(state);
    if (!drawing.ok()) return;
    const std::string text = "Pictures/Henna/wedding-2024-01-01-120000.png में सहेजी गई";
    for (auto _ : state) {
        SDL_Surface* s = RenderText(drawing.fonts(), text, 22, true, TextAlign::Center, 440,
                                    SDL_Color{255, 246, 234, 255});
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
}
BENCHMARK(BM_RenderAHindiToastWithAFileName)->Unit(benchmark::kMicrosecond);

// One frame (update and draw) of the main menu in Hindi, with the software renderer.
void BM_MainMenuFrameInHindiSoftware540x960(benchmark::State& state) {
    bench::SoftwareDrawing drawing(state);
    if (!drawing.ok()) return;
    LanguageScope language("hi");
    TestWorld tw;
    game::GameManager::Instance().Initialized = true;
    if (!language.ok() || !tw.LoadScene("MyMainMenu")) {
        state.SkipWithError("no Hindi main menu");
        return;
    }
    tw.StepSeconds(1.5);
    OffscreenCanvas canvas(drawing.art(), drawing.fonts(), {540, 960});
    canvas.Render(tw.world());  // the texts' pictures made before the clock starts
    for (auto _ : state) {
        tw.world().Frame(1.0 / 60.0);
        canvas.Render(tw.world());
    }
    state.counters["texts"] = canvas.stats().texts;
}
BENCHMARK(BM_MainMenuFrameInHindiSoftware540x960)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace henna::sdl
