/*
 * Paints a panel of text lines in the top-left corner and keeps the frame timings behind them. The
 * Draw without a duration measures one from the performance counter and passes it to the other,
 * which counts the frame, has Refresh rebuild lines_ once enough frame time has added up, and
 * paints. In between, the stored lines are drawn again as they are.
 */
#include "engine/backends/sdl/DiagnosticsOverlay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/TextCache.h"
#include "engine/backends/sdl/WorldRenderer.h"
#include "engine/input/Camera.h"
#include "engine/services/Log.h"
#include "engine/world/World.h"

namespace henna::sdl {
namespace {
constexpr uint32_t kTextColour = 0xf2f2f2;
constexpr int kMargin = 6;
}  // namespace

DiagnosticsOverlay::DiagnosticsOverlay(SDL_Renderer* renderer, FontLibrary& fonts,
                                       std::string rendererName, bool accelerated)
    : renderer_(renderer),
      text_(std::make_unique<TextCache>(renderer, fonts)),
      rendererName_(std::move(rendererName)),
      accelerated_(accelerated) {}

// Defined here because TextCache is only declared in the header, and unique_ptr needs the full
// type to delete it.
DiagnosticsOverlay::~DiagnosticsOverlay() = default;

void DiagnosticsOverlay::SetShown(bool shown) {
    // Setting the same state again must not wipe the running count.
    if (shown == shown_) return;
    shown_ = shown;
    Log::Info(shown ? "Diagnostics overlay on" : "Diagnostics overlay off");
    // A fresh count each time it opens: the time it was hidden is no frame.
    frames_.Clear();
    // A full interval is already due, so the first Draw after opening refreshes at once.
    sinceRefresh_ = kRefreshSeconds;
    lastCounter_ = 0;
    lines_.clear();
}

void DiagnosticsOverlay::Draw(World& world, const RenderStats& drawn) {
    if (!shown_) return;
    const uint64_t now = SDL_GetPerformanceCounter();
    // The first Draw has no earlier reading and reports 0, which the other overload does not count
    // as a frame.
    const double seconds = lastCounter_ == 0
                               ? 0.0
                               : static_cast<double>(now - lastCounter_) /
                                     static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    Draw(world, drawn, seconds);
}

void DiagnosticsOverlay::Refresh(World& world, const RenderStats& drawn) {
    DiagnosticsSample s;
    s.fps = frames_.fps();
    s.averageMs = frames_.averageSeconds() * 1000.0;
    s.worstMs = frames_.worstSeconds() * 1000.0;
    SampleWorld(world, s);
    s.images = drawn.images;
    s.texts = drawn.texts;
    s.sparkles = drawn.sparkles;
    s.culled = drawn.culled;
    s.renderer = rendererName_;
    s.accelerated = accelerated_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    s.window = {static_cast<float>(w), static_cast<float>(h)};
    s.canvas = Camera::kCanvasSize;
    s.residentBytes = ResidentMemoryBytes();
    lines_ = DiagnosticsLines(s);
}

void DiagnosticsOverlay::Draw(World& world, const RenderStats& drawn, double frameSeconds) {
    if (!shown_) return;
    if (frameSeconds > 0.0) frames_.AddFrame(frameSeconds);
    sinceRefresh_ += frameSeconds;
    if (sinceRefresh_ >= kRefreshSeconds || lines_.empty()) {
        sinceRefresh_ = 0.0;
        Refresh(world, drawn);
    }
    text_->NextFrame();

    // Legible at any window size: the type grows with the window, never below 11 pixels.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const float scale = std::min(static_cast<float>(w) / Camera::kCanvasSize.x,
                                 static_cast<float>(h) / Camera::kCanvasSize.y);
    // A window at twice the canvas size gives 26 pixels; at half size 6.5 rounds to 7 and is
    // raised to 11.
    const int pixelSize = std::max(11, static_cast<int>(std::lround(13.0f * scale)));
    // Measured in a first pass, because the panel goes under the text and needs the widest line
    // and the total height before anything is painted.
    std::vector<const TextTexture*> rendered;
    int width = 0;
    int height = 0;
    for (const std::string& line : lines_) {
        const TextTexture* t = text_->Get(line, pixelSize, false, TextAlign::Left, 0, kTextColour);
        rendered.push_back(t);
        if (!t) continue;
        width = std::max(width, t->w);
        height += t->h;
    }
    // A clip rectangle still set from earlier drawing would cut the panel.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 16, 16, 24, 190);
    // With no line rendered, height is 0 and the panel still keeps room for one line.
    const SDL_Rect panel{0, 0, width + 2 * kMargin, std::max(height, pixelSize) + 2 * kMargin};
    SDL_RenderFillRect(renderer_, &panel);
    int y = kMargin;
    for (const TextTexture* t : rendered) {
        if (!t) continue;
        const SDL_Rect at{kMargin, y, t->w, t->h};
        SDL_SetTextureAlphaMod(t->texture, 255);
        SDL_RenderCopy(renderer_, t->texture, nullptr, &at);
        y += t->h;
    }
}

}  // namespace henna::sdl
