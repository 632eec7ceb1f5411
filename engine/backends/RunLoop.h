// RunLoop: the frames of a run, one step at a time.
//
//   FrameStepper step(world, backend, options, hooks);
//   while (step.Step()) backend.WaitForNextFrame();   // what RunLoop does on the desktop
//
// A step is one whole frame: read the pending input, run the hooks, run the world's frame and
// show it. It never sleeps or waits: pacing belongs to whoever calls it, the desktop loop
// through the backend's WaitForNextFrame, the browser through its own frame callback
// (emscripten_set_main_loop calls one step per display frame).
#pragma once

#include <memory>

#include "engine/backends/Backend.h"

namespace henna {

class ProcessorWait;

class FrameStepper {
  public:
    /// Everything given must outlive the stepper.
    FrameStepper(World& world, Backend& backend, const LoopOptions& options, FrameHooks& hooks);
    ~FrameStepper();
    FrameStepper(const FrameStepper&) = delete;
    FrameStepper& operator=(const FrameStepper&) = delete;

    /// Runs one frame, or none when the run is over (the game quit, the window closed, a hook
    /// stopped it, time is up). Returns whether to call it again.
    bool Step();
    /// True once a step has found the run over.
    [[nodiscard]] bool finished() const { return finished_; }

  private:
    [[nodiscard]] bool Over() const;

    World& world_;
    Backend& backend_;
    const LoopOptions& options_;
    FrameHooks& hooks_;
    double realElapsed_ = 0.0;
    bool finished_ = false;
    std::unique_ptr<ProcessorWait> processorWait_;  ///< while frames are timed
};

/// Runs frames until the game quits, the window closes, a hook stops it or time is up,
/// waiting between them as the backend paces its frames.
void RunLoop(World& world, Backend& backend, const LoopOptions& options, FrameHooks& hooks);

}  // namespace henna
