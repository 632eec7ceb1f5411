#include "engine/backends/Backend.h"
#include "engine/core/World.h"
#include "engine/services/Platform.h"

namespace henna {

void RunLoop(World& world, Backend& backend, const LoopOptions& options, FrameHooks& hooks) {
    double realElapsed = 0.0;
    while (!Platform::QuitRequested()) {
        // Frame time, not scaled time: a paused game (time scale 0) must still end its run.
        if (options.seconds && world.time().realtime >= *options.seconds - 1e-9) break;
        if (options.maxRealSeconds > 0 && realElapsed >= options.maxRealSeconds) break;
        if (!backend.PollEvents(world)) break;
        if (hooks.beforeFrame && !hooks.beforeFrame(world)) break;
        const double dt = backend.FrameDelta();
        realElapsed += dt;
        world.Frame(dt);
        if (hooks.afterFrame) hooks.afterFrame(world);
        backend.Present(world);
    }
}

}  // namespace henna
