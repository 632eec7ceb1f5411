// SdlBackend: the desktop game's window: frames on screen, mouse and touch in, sound out.
//
// A resizable portrait window (default 540 x 960) shows the 540 x 960 canvas scaled to fit and
// letterboxed; the camera follows the window's size. The accelerated renderer with vsync is
// used when there is one, else the software renderer. Frames are held to the display's refresh
// rate (else 60 a second) by the clock when presenting does not wait for it (FramePacer.h).
// Frames last real time, at most kMaxFrameSeconds (a stall does not jump the game ahead).
// A frame in which nothing on the canvas changed draws and presents nothing, and one in which
// little changed (a swaying lantern, a breathing button) draws and presents only that, with
// the software renderer (CanvasChanges.h); the game's own frames run on at the display's rate.
//
// Input: the left mouse button is pointer 0 and each finger on a touch screen a pointer of its
// own (1, 2, ... while it touches; WindowPointers.h), each with its press, drag and release,
// in window pixels; several at once reach the objects under each (PointerRouter.h). Drags that
// are interrupted (the window losing focus or being hidden, the app going to the background)
// are released where they last were, as normal releases, so no tool stays stuck to a finger. Escape
// (or the back key) closes the top dialog (see DialogCloser.h). F3 shows or hides the diagnostics
// overlay (DiagnosticsOverlay.h). Closing the window ends the run.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/Backend.h"
#include "engine/backends/FramePacer.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlWindowOptions.h"
#include "engine/core/Math.h"
#include "engine/input/WindowPointers.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace henna {
class AudioDevice;
}

namespace henna::sdl {

class SdlLibraries;
class ArtLibrary;
class FontLibrary;
class WorldRenderer;
class SdlAudio;
class DiagnosticsOverlay;
class CanvasChanges;

class SdlBackend final : public Backend {
  public:
    static constexpr double kMaxFrameSeconds = 0.1;

    /// Opens the window for `world` (and its sound); nullptr with `error` set when no display
    /// can be used. The libraries must outlive the backend; so must the world.
    static std::unique_ptr<SdlBackend> Create(World& world, ArtLibrary& art, FontLibrary& fonts,
                                              const SdlWindowOptions& options, std::string& error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool PollEvents(World& world) override;
    double FrameDelta() override;
    void Present(World& world) override;
    /// Holds quick frames to the display's rate (FramePacer.h).
    void WaitForNextFrame() override;
    [[nodiscard]] double presentWaitSeconds() const override { return presentWait_; }
    void SetLiveBackKey(bool on) override { liveBackKey_ = on; }

    /// Handles one SDL event (PollEvents calls it; tests feed events directly).
    /// Returns false when the event asks to close the game.
    bool HandleEvent(World& world, const SDL_Event& event);
    /// The renderer's name ("opengl", "software" ...).
    [[nodiscard]] std::string rendererName() const;
    /// Seconds between frames at the display's rate, which WaitForNextFrame holds quick
    /// frames to.
    [[nodiscard]] double frameInterval() const { return pacer_->interval(); }
    /// True once WaitForNextFrame holds frames by the clock (the renderer's present does not wait).
    [[nodiscard]] bool pacingByClock() const { return pacer_->pacingByClock(); }
    /// True when sound plays through a device.
    [[nodiscard]] bool hasSound() const { return audio_ != nullptr; }
    /// The diagnostics overlay (F3 shows and hides it).
    [[nodiscard]] DiagnosticsOverlay& diagnostics() { return *diagnostics_; }
    /// False when the last Present found nothing changed and kept the last picture.
    [[nodiscard]] bool presented() const { return presented_; }
    /// The window (tests read its pixels).
    [[nodiscard]] SDL_Window* window() const { return window_; }

  private:
    SdlBackend(World& world);
    void UpdateScreenSize(World& world);
    void OpenSound(World& world);
    void ReleaseAllPointers(World& world);
    /// A finger's place in renderer pixels (SDL gives it as a fraction of the window).
    [[nodiscard]] Vec2 FingerPixels(float x, float y) const;
    [[nodiscard]] Vec2 ToPixels(float windowX, float windowY) const;

    World& world_;
    std::unique_ptr<SdlLibraries> libraries_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<WorldRenderer> drawer_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<DiagnosticsOverlay> diagnostics_;
    std::unique_ptr<CanvasChanges> changes_;
    bool videoStarted_ = false;
    bool software_ = false;
    bool presented_ = false;  ///< the last frame drew and presented anything
    bool liveBackKey_ = true;
    bool vsync_ = false;
    // The mouse and every finger touching the window, each a pointer of its own.
    WindowPointers pointers_;
    ClipMaking clipMaking_ = ClipMaking::OnThreads;
    double soundSlice_ = 0.0;    // seconds a frame spends making sounds (0: none left to make)
    bool soundWaiting_ = false;  // the audio device opens after the first frame
    uint64_t framesPresented_ = 0;
    uint64_t lastCounter_ = 0;
    double presentWait_ = 0.0;
    std::unique_ptr<FramePacer> pacer_;
};

}  // namespace henna::sdl
