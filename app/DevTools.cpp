/*
 * Carries the developer tools through the three stages of a run. Prepare turns the options into
 * open files, a parsed replay and a seed, and leaves with code 2 on the first failure. Attach
 * hangs those tools on the world and the loop by wrapping the hooks and the backend. Finish closes
 * them and gathers the exit code. Which tools are active is told by which pointers are set, and
 * the hooks hold raw pointers to them, so the DevTools object must outlive the loop.
 */
#include "app/DevTools.h"

#include <iostream>

#include "engine/scene/SceneManager.h"
#include "engine/services/Clock.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/OutputTarget.h"
#include "engine/services/Random.h"
#include "engine/tools/FixedStepBackend.h"
#include "engine/tools/SceneDump.h"
#include "engine/world/World.h"

namespace henna::app {

DevTools::DevTools(DevToolOptions options, bool headless)
    : options_(std::move(options)), headless_(headless) {}

std::optional<int> DevTools::Prepare(std::string& scene) {
    // Checked before the run, so a name that must not be replaced stops it at once.
    for (const auto& [option, file] :
         {std::pair{"--dump", &options_.dump}, {"--record", &options_.record}}) {
        if (file->empty()) continue;
        std::string why;
        if (!CheckOutputTarget(*file, why)) {
            std::cerr << "henna: " << option << ": " << why << "\n";
            return 2;
        }
    }
    if (!options_.replay.empty()) {
        const std::string name = Excerpt(options_.replay.string());
        std::string why;
        auto text = Files::ReadAll(options_.replay, &why);
        if (!text) {
            std::cerr << "replay: " << name << ": cannot read: " << why << "\n";
            return 2;
        }
        RecordError error;
        // The whole file is parsed before the run starts, so a bad last line is reported now and
        // not after minutes of play.
        replay_ = ParseRecording(*text, error);
        if (!replay_) {
            std::cerr << "replay: " << name << ":" << error.line << ": " << error.message << "\n";
            return 2;
        }
        // A scene given on the command line wins over the recorded one.
        if (scene.empty()) scene = replay_->header.scene;
    }
    if (!options_.record.empty()) {
        recorder_ = std::make_unique<InputRecorder>();
        std::string error;
        if (!recorder_->Open(options_.record, error)) {
            std::cerr << "record: " << error << "\n";
            return 2;
        }
    }
    // This path is not part of the early check above; Open reports a name it cannot use, still
    // before the run.
    if (!options_.frameTimes.empty()) {
        frameTimes_ = std::make_unique<FrameTimeLog>();
        std::string error;
        if (!frameTimes_->Open(options_.frameTimes, error)) {
            std::cerr << "henna: --frame-times: " << error << "\n";
            return 2;
        }
    }
    // The option comes first, then the replay's header, then the default: --seed 7 with a
    // recording made under seed 9 runs with 7. The result is kept because Attach writes it into
    // the header of a new recording.
    seed_ = options_.seed.value_or(replay_ && replay_->header.seed ? *replay_->header.seed
                                                                   : Random::kDefaultSeed);
    Random::InitState(seed_);
    // Runs that must play out the same every time never read the system clock.
    if (headless_ || replay_ || recorder_) Clock::Pin();
    return std::nullopt;
}

std::unique_ptr<Backend> DevTools::Attach(World& world, const std::string& startScene,
                                          std::unique_ptr<Backend> backend, LoopOptions& loop,
                                          FrameHooks& hooks) {
    // The header takes the scene that was really loaded and the seed really in use, even when
    // neither was given as an option, so a later replay can start the same way.
    if (recorder_) {
        RecordHeader header;
        header.scene = startScene;
        header.seed = seed_;
        recorder_->Start(world, header);
    }
    if (replay_) {
        backend->SetLiveBackKey(false);
        // The recording is moved into the replayer. A moved-from optional still counts as filled,
        // hence the reset; from here on `replayer_` tells whether this is a replay.
        replayer_ = std::make_unique<InputReplayer>(std::move(*replay_));
        replay_.reset();
        // An explicit --seconds decides the length of the run; otherwise the recording does.
        const bool stopAtEnd = !loop.seconds.has_value();
        InputReplayer* replayer = replayer_.get();
        // The hook already there is moved into the new one and runs after the replayer has fed the
        // frame's input, so it sees that input. When the recording has ended and decides the
        // length, the loop is told to stop and the older hook is skipped. With --seconds set, the
        // run goes on without recorded input.
        hooks.beforeFrame = [replayer, stopAtEnd, next = std::move(hooks.beforeFrame)](World& w) {
            if (!replayer->BeforeFrame(w) && stopAtEnd) return false;
            return next ? next(w) : true;
        };
    }
    if (frameTimes_) {
        FrameTimeLog* log = frameTimes_.get();
        // Chained like the hook above: the frame is logged first, then the earlier hook gets the
        // same cost.
        hooks.afterPresent = [log, next = std::move(hooks.afterPresent)](World& w,
                                                                         const FrameCost& cost) {
            log->Add(w.time().frameCount, w.scenes().activeScene(), cost.workSeconds,
                     cost.processorWaitSeconds);
            if (next) next(w, cost);
        };
    }
    if (recorder_ || replayer_) return std::make_unique<FixedStepBackend>(std::move(backend));
    return backend;
}

// A failure sets the code to 1 but does not return, so each remaining tool still writes its file.
int DevTools::Finish(World& world) {
    int exit = 0;
    if (recorder_) {
        std::string error;
        if (!recorder_->Finish(world, error)) {
            Log::Error("record: " + error);
            exit = 1;
        }
    }
    if (frameTimes_) {
        std::string error;
        if (frameTimes_->Finish(error)) {
            Log::Info("Frame times: " + FormatFrameTimeSummary(frameTimes_->Summary()) +
                      "; without waits for a processor: " +
                      FormatFrameTimeSummary(frameTimes_->SummaryWithoutWaits()));
        } else {
            Log::Error("frame-times: " + error);
            exit = 1;
        }
    }
    if (replayer_) {
        const auto frame = world.time().frameCount;
        // Events are left over when something else ended the run, for example --seconds 5 on a
        // ten-second recording. That is only a warning and leaves the exit code alone.
        if (replayer_->pending() > 0)
            Log::Warning("replay: the run stopped at frame " + std::to_string(frame) + " with " +
                         std::to_string(replayer_->pending()) + " recorded events not fed");
        else
            Log::Info("replay: finished at frame " + std::to_string(frame));
    }
    if (!options_.dump.empty()) {
        std::string error;
        if (!WriteSceneDump(world, options_.dump, error)) {
            Log::Error("dump: " + error);
            exit = 1;
        }
    }
    return exit;
}

}  // namespace henna::app
