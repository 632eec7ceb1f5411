// FramePacer: holds a window's frames to the display's rate when presenting does not.
//
//   FramePacer pacer(displayHz, rendererSaysVsync);
//   ... each frame, after presenting:
//   Sleep(pacer.PauseAt(secondsNow));
//
// A renderer with vsync waits for the display in every present; one without it, or one that
// only says so (a software renderer, a virtual display), would run as fast as the processor
// allows and keep a whole core busy. The pacer watches the frames: while they come at the
// display's rate it does nothing; once frames have mostly come clearly faster than that, it
// paces them by the clock from then on. The display's rate is its refresh rate when that is
// known and plausible, else 60 Hz. Pure arithmetic on the times it is given: no clock, no
// sleeping, so it is tested without a display.
#pragma once

namespace henna {

class FramePacer {
  public:
    /// Frames well under an interval, net of the slower ones, before vsync is not trusted.
    static constexpr int kFastFramesToDistrust = 30;
    static constexpr double kFallbackHz = 60.0;

    /// `refreshHz`: the display's refresh rate (0 when unknown); `vsync`: the renderer says
    /// presenting waits for the display.
    FramePacer(double refreshHz, bool vsync);

    /// Called once a frame, after presenting, with the time now (seconds, any fixed origin);
    /// returns how long to sleep before the next frame (0 when there is no need).
    [[nodiscard]] double PauseAt(double now);

    /// Seconds between two frames at the display's rate.
    [[nodiscard]] double interval() const { return interval_; }
    /// True once frames are held by the clock (from the start without vsync).
    [[nodiscard]] bool pacingByClock() const { return byClock_; }

  private:
    double interval_;
    bool byClock_;
    bool started_ = false;
    double last_ = 0.0;  // when the previous frame ended (watching vsync)
    double due_ = 0.0;   // when the next frame is due to start (pacing by the clock)
    int fastFrames_ = 0;
};

}  // namespace henna
