// RunLoop: one frame per step; the desktop loop around it.
#include "engine/backends/RunLoop.h"

#include <algorithm>
#include <chrono>

#include "engine/services/Platform.h"
#include "engine/services/ProcessorWait.h"
#include "engine/world/World.h"

namespace henna {

FrameStepper::FrameStepper(World& world, Backend& backend, const LoopOptions& options,
                           FrameHooks& hooks)
    : world_(world), backend_(backend), options_(options), hooks_(hooks) {}

FrameStepper::~FrameStepper() = default;

bool FrameStepper::Over() const {
    if (Platform::QuitRequested()) return true;
    // Frame time, not scaled time: a paused game (time scale 0) must still end its run.
    if (options_.seconds && world_.time().realtime >= *options_.seconds - 1e-9) return true;
    return options_.maxRealSeconds > 0 && realElapsed_ >= options_.maxRealSeconds;
}

bool FrameStepper::Step() {
    if (finished_) return false;
    using Clock = std::chrono::steady_clock;
    const bool timed = static_cast<bool>(hooks_.afterPresent);
    if (timed && !processorWait_) processorWait_ = std::make_unique<ProcessorWait>();
    const Clock::time_point start = timed ? Clock::now() : Clock::time_point{};
    const double waitedBefore = timed ? processorWait_->SecondsSoFar() : 0.0;
    if (Over() || !backend_.PollEvents(world_) ||
        (hooks_.beforeFrame && !hooks_.beforeFrame(world_))) {
        finished_ = true;
        return false;
    }
    const double dt = backend_.FrameDelta();
    realElapsed_ += dt;
    world_.Frame(dt);
    if (hooks_.afterFrame) hooks_.afterFrame(world_);
    backend_.Present(world_);
    if (timed) {
        const std::chrono::duration<double> took = Clock::now() - start;
        FrameCost cost;
        cost.workSeconds = std::max(0.0, took.count() - backend_.presentWaitSeconds());
        cost.processorWaitSeconds =
            std::clamp(processorWait_->SecondsSoFar() - waitedBefore, 0.0, cost.workSeconds);
        hooks_.afterPresent(world_, cost);
    }
    // Asked again here, so the caller does not wait for a frame that will never come.
    finished_ = Over();
    return !finished_;
}

void RunLoop(World& world, Backend& backend, const LoopOptions& options, FrameHooks& hooks) {
    FrameStepper step(world, backend, options, hooks);
    while (step.Step())
        backend.WaitForNextFrame();
}

}  // namespace henna
