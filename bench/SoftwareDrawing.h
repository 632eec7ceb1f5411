// What a benchmark that draws with the software renderer sets up first: quiet logs, SDL's
// picture and font libraries, the game's components, and the shipped art and fonts.
//
//   bench::SoftwareDrawing drawing(state);
//   if (!drawing.ok()) return;  // the benchmark is skipped with SDL's message
//   OffscreenCanvas canvas(drawing.art(), drawing.fonts(), {540, 960});
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/SdlLibraries.h"
#include "engine/services/Log.h"
#include "game/RegisterGame.h"

namespace henna::bench {

class SoftwareDrawing {
  public:
    explicit SoftwareDrawing(benchmark::State& state) {
        if (!libraries_.ok()) {
            state.SkipWithError(libraries_.error().c_str());
            return;
        }
        game::RegisterGameComponents();
        art_.emplace();
        fonts_.emplace(std::filesystem::path(HENNA_ASSET_DIR) / "fonts");
    }

    [[nodiscard]] bool ok() const { return fonts_.has_value(); }
    [[nodiscard]] sdl::ArtLibrary& art() { return *art_; }
    [[nodiscard]] sdl::FontLibrary& fonts() { return *fonts_; }

  private:
    // Silenced before the libraries start, so a missing font or picture does not flood the
    // benchmark's table.
    struct QuietLog {
        QuietLog() { Log::SetStderrEnabled(false); }
    };

    QuietLog quiet_;
    sdl::SdlLibraries libraries_;
    std::optional<sdl::ArtLibrary> art_;
    std::optional<sdl::FontLibrary> fonts_;
};

}  // namespace henna::bench
