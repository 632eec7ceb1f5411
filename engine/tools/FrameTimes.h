// FrameTimes: a record of how long each frame worked, for finding the frames a player feels.
//
//   FrameTimeLog log;
//   if (!log.Open("frames.txt", error)) ...           // refuses devices, FIFOs, folders
//   log.Add(frame, "MyMainMenu", workSeconds);       // once a frame
//   log.Finish(error);                               // the summary line, then closes
//
// The file has a header line, one line per frame ("frame scene work_us") and a last line with
// the count, median, 99th percentile and maximum in microseconds:
//
//   frame scene work_us
//   1 MySplashScreen 5012
//   ...
//   frames 6475 median_us 912 p99_us 5003 max_us 20121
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
    /// One frame's line: its number, the scene it ran in and its work time.
    void Add(int64_t frame, std::string_view scene, double workSeconds);
    /// Writes the summary line and closes the file; false with `error` set when writing
    /// failed somewhere along the way.
    bool Finish(std::string& error);
    [[nodiscard]] FrameTimeSummary Summary() const { return SummarizeFrameTimes(micros_); }
    [[nodiscard]] bool open() const { return out_.is_open(); }

  private:
    std::filesystem::path file_;
    std::ofstream out_;
    std::vector<int64_t> micros_;
};

}  // namespace henna
