// Backend: what drives a world's frames: where time and input come from, where frames go.
//
// The headless backend steps a fixed 1/60 s as fast as it can; the SDL backend opens a
// window, reads the mouse and touch, draws and plays sound. Hooks let the bot, the recorder
// and the screenshot writer take part in every frame without the game knowing. RunLoop.h
// runs the frames.
#pragma once

#include <functional>
#include <optional>

namespace henna {

class World;

class Backend {
  public:
    virtual ~Backend() = default;
    /// Reads pending events into the world; returns false when the player closed the game.
    virtual bool PollEvents(World& world) = 0;
    /// Real seconds the next frame lasts.
    virtual double FrameDelta() = 0;
    /// Shows the frame that just ran. Never waits for the next frame's turn (WaitForNextFrame
    /// does), though presenting itself may wait for the display.
    virtual void Present(World& /*world*/) {}
    /// Seconds the last Present spent waiting for the display (a present with vsync) rather
    /// than working; 0 when presenting never waits.
    [[nodiscard]] virtual double presentWaitSeconds() const { return 0.0; }
    /// Waits until the next frame is due: the desktop loop calls it between frames; a browser
    /// paces its frames itself and never calls it.
    virtual void WaitForNextFrame() {}
    /// Whether the player's own back-key presses act; a replay turns them off, since it
    /// presses the back key where the recording did and ignores live input.
    virtual void SetLiveBackKey(bool /*on*/) {}
};

/// What one frame cost, in seconds of real time.
struct FrameCost {
    /// Input, hooks, update, drawing and presenting, without any wait for the display.
    double workSeconds = 0.0;
    /// Of that, how long the game's thread waited for a processor (a busy machine).
    double processorWaitSeconds = 0.0;
};

/// Called around every frame; return false from `beforeFrame` to stop the run.
struct FrameHooks {
    std::function<bool(World&)> beforeFrame;
    std::function<void(World&)> afterFrame;
    /// After the frame is shown, with what it cost (FrameCost).
    std::function<void(World&, const FrameCost& cost)> afterPresent;
};

struct LoopOptions {
    std::optional<double> seconds;  ///< stop after this much frame time (also while paused)
    double maxRealSeconds = 0.0;    ///< stop after this much real frame time (0: no limit)
};

}  // namespace henna
