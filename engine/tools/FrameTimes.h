// FrameTimes: a record of how long each frame worked, for finding the frames a player feels.
//
//   FrameTimeLog log;
//   if (!log.Open("frames.txt", error)) ...           // refuses devices, FIFOs, folders
//   log.Add(frame, "MyMainMenu", work, waited);      // once a frame, in seconds
//   log.Finish(error);                               // the summary lines, then closes
//
// The file has a header line, one line per frame (its number, the scene, its work time and,
// of that, the time the game's thread waited for a processor, in microseconds) and two lines
// at the end: the count, median, 99th percentile and maximum of the work times, and the same
// without the waits for a processor, which is what the frames cost on a machine with a core
// to spare:
//
//   frame scene work_us cpu_wait_us
//   1 MySplashScreen 5012 40
//   ...
//   frames 6475 median_us 912 p99_us 5003 max_us 20121
//   without cpu waits: frames 6475 median_us 880 p99_us 4100 max_us 18000
//
// The work time is what the frame cost (input, update, drawing, presenting), without the wait
// for the display or the pause before the next frame. Lines are buffered and reach the file a
// few kilobytes at a time, so keeping the record barely changes what it measures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace henna {

/// What a run of frames cost, in microseconds.
struct FrameTimeSummary {
    std::size_t frames = 0;
    int64_t medianMicros = 0;
    int64_t p99Micros = 0;  ///< 99 % of the frames worked at most this long
    int64_t maxMicros = 0;
};

/// Median, 99th percentile (nearest rank) and maximum of `micros` (all 0 when empty).
[[nodiscard]] FrameTimeSummary SummarizeFrameTimes(std::vector<int64_t> micros);
/// "frames 6475 median_us 912 p99_us 5003 max_us 20121".
[[nodiscard]] std::string FormatFrameTimeSummary(const FrameTimeSummary& summary);

class FrameTimeLog {
  public:
    /// Starts the record at `file`, replacing a regular file; false with `error` set when
    /// `file` is a folder, device, FIFO or socket (left untouched) or cannot be written.
    bool Open(const std::filesystem::path& file, std::string& error);
    /// One frame's line: its number, the scene it ran in, its work time and how much of that
    /// its thread waited for a processor (seconds).
    void Add(int64_t frame, std::string_view scene, double workSeconds,
             double processorWaitSeconds = 0.0);
    /// Writes the summary lines and closes the file; false with `error` set when writing
    /// failed somewhere along the way.
    bool Finish(std::string& error);
    [[nodiscard]] FrameTimeSummary Summary() const { return SummarizeFrameTimes(micros_); }
    /// The same without the waits for a processor.
    [[nodiscard]] FrameTimeSummary SummaryWithoutWaits() const {
        return SummarizeFrameTimes(withoutWaits_);
    }
    [[nodiscard]] bool open() const { return out_.is_open(); }

  private:
    std::filesystem::path file_;
    std::ofstream out_;
    std::vector<int64_t> micros_;
    std::vector<int64_t> withoutWaits_;
};

}  // namespace henna
