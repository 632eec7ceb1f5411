/*
 * Records each frame's work time in microseconds, with and without the time spent waiting for a
 * processor, and sums both up as median, 99th percentile and maximum. FrameTimeLog runs from Open
 * through one Add per frame to Finish, which appends the two summaries and closes the file. The
 * times are also kept in memory, because the summaries need all of them sorted.
 */
#include "engine/tools/FrameTimes.h"

#include <algorithm>
#include <cmath>

#include "engine/services/Log.h"
#include "engine/services/OutputTarget.h"

namespace henna {

// Takes the vector by value because it sorts it; the log's own record stays in frame order.
FrameTimeSummary SummarizeFrameTimes(std::vector<int64_t> micros) {
    FrameTimeSummary s;
    s.frames = micros.size();
    if (micros.empty()) return s;
    std::sort(micros.begin(), micros.end());
    const auto rank = [&](double share) {
        // Nearest rank: the smallest value that at least `share` of the frames do not exceed.
        const auto n = static_cast<double>(micros.size());
        // With 10 frames, 0.5 gives rank 5 (index 4) and 0.99 gives 9.9, rounded up to rank 10
        // (index 9). The median of an even count is thus the lower middle value, not an average.
        const auto at = static_cast<std::size_t>(std::ceil(share * n));
        return micros[std::clamp<std::size_t>(at, 1, micros.size()) - 1];
    };
    s.medianMicros = rank(0.5);
    s.p99Micros = rank(0.99);
    s.maxMicros = micros.back();
    return s;
}

std::string FormatFrameTimeSummary(const FrameTimeSummary& s) {
    return "frames " + std::to_string(s.frames) + " median_us " + std::to_string(s.medianMicros) +
           " p99_us " + std::to_string(s.p99Micros) + " max_us " + std::to_string(s.maxMicros);
}

bool FrameTimeLog::Open(const std::filesystem::path& file, std::string& error) {
    if (!CheckOutputTarget(file, error)) return false;
    file_ = file;
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "cannot write " + Excerpt(file.string());
        return false;
    }
    out_ << "frame scene work_us cpu_wait_us\n";
    return true;
}

void FrameTimeLog::Add(int64_t frame, std::string_view scene, double workSeconds,
                       double processorWaitSeconds) {
    const auto micros = [](double seconds) {
        return static_cast<int64_t>(std::llround(std::max(0.0, seconds) * 1e6));
    };
    const int64_t work = micros(workSeconds);
    // Capped at the work time, so the difference below cannot go negative: work 900 and wait 1200
    // record a wait of 900 and leave 0.
    const int64_t waited = std::min(work, micros(processorWaitSeconds));
    micros_.push_back(work);
    withoutWaits_.push_back(work - waited);
    // Without an open file the times still count towards Summary().
    if (!out_.is_open()) return;
    out_ << frame << ' ' << (scene.empty() ? std::string_view("-") : scene) << ' ' << work << ' '
         << waited << '\n';
}

bool FrameTimeLog::Finish(std::string& error) {
    if (!out_.is_open()) return true;
    out_ << FormatFrameTimeSummary(Summary()) << '\n'
         << "without cpu waits: " << FormatFrameTimeSummary(SummaryWithoutWaits()) << '\n';
    out_.close();
    // A stream's error state sticks, so this one test after closing covers the earlier lines and
    // the last buffered ones.
    if (out_.fail()) {
        error = "writing " + Excerpt(file_.string()) + " failed; the record is incomplete";
        return false;
    }
    return true;
}

}  // namespace henna
