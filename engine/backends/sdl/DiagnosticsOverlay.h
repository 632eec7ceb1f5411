// DiagnosticsOverlay: a small panel in the window's top-left corner with the frame rate and
// frame times (average and worst of the last second), the scene and its object count, what
// the last frame drew, the renderer, the window and canvas sizes and the resident memory.
//
// Off by default; F3 in the window or --fps shows it. While hidden it does nothing at all. It
// is drawn onto the window after the scene, so screenshots (drawn offscreen) never show it.
// The figures are refreshed twice a second, so they can be read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tools/Diagnostics.h"

struct SDL_Renderer;

namespace henna {
class World;
}

namespace henna::sdl {

class FontLibrary;
class TextCache;
struct RenderStats;

class DiagnosticsOverlay {
  public:
    static constexpr double kRefreshSeconds = 0.5;

    /// Draws with `renderer`; `rendererName` and `accelerated` describe it.
    DiagnosticsOverlay(SDL_Renderer* renderer, FontLibrary& fonts, std::string rendererName,
                       bool accelerated);
    ~DiagnosticsOverlay();
    DiagnosticsOverlay(const DiagnosticsOverlay&) = delete;
    DiagnosticsOverlay& operator=(const DiagnosticsOverlay&) = delete;

    void SetShown(bool shown);
    void Toggle() { SetShown(!shown_); }
    [[nodiscard]] bool shown() const { return shown_; }

    /// Counts the frame since the last call and draws the panel over what the window holds
    /// (after the scene, before it is presented). Nothing while hidden.
    void Draw(World& world, const RenderStats& drawn);
    /// The same for a frame known to have lasted `frameSeconds` (tests).
    void Draw(World& world, const RenderStats& drawn, double frameSeconds);
    /// The lines on show (tests read them).
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }

  private:
    void Refresh(World& world, const RenderStats& drawn);

    SDL_Renderer* renderer_;
    std::unique_ptr<TextCache> text_;
    std::string rendererName_;
    bool accelerated_;
    bool shown_ = false;
    FrameStats frames_;
    double sinceRefresh_ = 0.0;
    uint64_t lastCounter_ = 0;  // performance counter at the last Draw; 0: none yet
    std::vector<std::string> lines_;
};

}  // namespace henna::sdl
