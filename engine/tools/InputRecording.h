// InputRecording: writes the pointer and key input a run dispatches to a recording file, and feeds
// a recording back into a run at the same frames.
//
// The recorder listens to the world's pointer router, so window input and the player bot's
// input are recorded alike. The replayer pushes each event just before the frame it was
// dispatched in and drops any other input queued for that frame, so the run sees exactly the
// recorded events; a replayed Escape press also does what the window does with a live one (it
// closes the top dialog or presses the back control, DialogCloser.h). Both expect the fixed step,
// so that frame N is at the same game time in the recorded run and in the replay. See
// RecordFormat.h for the file format.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/tools/RecordFormat.h"

namespace henna {

class World;

class InputRecorder {
  public:
    /// Creates (or empties) `file`; false with `error` when it cannot be written.
    [[nodiscard]] bool Open(const std::filesystem::path& file, std::string& error);
    /// Writes the header line and records every event `world`'s pointer router dispatches
    /// from now on. Points are written on the screen the header names (the world's screen
    /// when it names none), so a window resized during the run still records consistently.
    void Start(World& world, RecordHeader header);
    /// Stops listening, writes the end line (the frames run so far) and closes the file;
    /// false with `error` when some line could not be written.
    [[nodiscard]] bool Finish(World& world, std::string& error);

  private:
    void WriteLine(const std::string& line);

    std::filesystem::path file_;
    std::ofstream out_;
    Vec2 screen_{};
};

class InputReplayer {
  public:
    /// Frames a recording without an end line runs past its last event (10 s at 1/60 s).
    static constexpr int64_t kTailFrames = 600;

    explicit InputReplayer(Recording recording) : recording_(std::move(recording)) {}

    /// The last frame the replay runs: the recording's end line, else the last event's frame
    /// plus kTailFrames.
    [[nodiscard]] int64_t endFrame() const;
    /// Call before every frame: queues the events of the frame about to run (mapped onto the
    /// world's screen when the recording was taken on another screen size) in place of any
    /// other queued input. Returns false, queuing nothing, once the end frame has run.
    [[nodiscard]] bool BeforeFrame(World& world);
    /// Events not yet fed.
    [[nodiscard]] std::size_t pending() const { return recording_.events.size() - next_; }

  private:
    Recording recording_;
    std::size_t next_ = 0;
};

}  // namespace henna
