// DevTools: runs the developer tools around one run of the game: checks a replay file and
// starts the run from its options, seeds everything random, pins the wall clock where the run
// must not depend on it, records or replays the pointer input, keeps the frame-time record,
// and dumps the scene at the end.
//
// In main, in this order:
//   DevTools tools(options.devTools, options.headless);
//   if (auto exit = tools.Prepare(options.scene)) return *exit;  // before the world exists
//   ... create the world, load the first scene, create the backend, set up the hooks ...
//   backend = tools.Attach(world, firstScene, std::move(backend), loop, hooks);
//   RunLoop(world, *backend, loop, hooks);
//   return tools.Finish(world);
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/DevToolOptions.h"
#include "engine/backends/Backend.h"
#include "engine/tools/FrameTimes.h"
#include "engine/tools/InputRecording.h"

namespace henna::app {

class DevTools {
  public:
    DevTools(DevToolOptions options, bool headless);

    /// Reads and checks the whole replay file (exit code 2 with one message naming the file
    /// and line when it is malformed), takes its start scene into `scene` when that is empty,
    /// opens the recording and frame-time files (exit code 2 when one cannot be written or is
    /// a folder, device, FIFO or socket), seeds Random and pins the clock. Returns the exit code to
    /// leave with, or nothing to go on.
    [[nodiscard]] std::optional<int> Prepare(std::string& scene);
    /// Starts recording or replaying on `world`, whose first scene `startScene` is loaded.
    /// Recording and replaying run at the fixed step: the returned backend is `backend`
    /// itself or a wrapper forcing the step. A replay stops the run after its last frame,
    /// unless `loop` has a time limit of its own.
    [[nodiscard]] std::unique_ptr<Backend> Attach(World& world, const std::string& startScene,
                                                  std::unique_ptr<Backend> backend,
                                                  LoopOptions& loop, FrameHooks& hooks);
    /// Ends recording and the frame-time record and writes the scene dump; returns the exit
    /// code (1 when a file the player asked for could not be written, else 0).
    [[nodiscard]] int Finish(World& world);

  private:
    DevToolOptions options_;
    bool headless_ = false;
    uint64_t seed_ = 0;
    std::optional<Recording> replay_;
    std::unique_ptr<InputReplayer> replayer_;
    std::unique_ptr<InputRecorder> recorder_;
    std::unique_ptr<FrameTimeLog> frameTimes_;
};

}  // namespace henna::app
