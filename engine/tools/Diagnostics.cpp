/*
 * Turns frame times, object counts and memory use into the text lines of an overlay. FrameStats
 * keeps a sliding window of frame times with their running sum, SampleWorld fills the world's part
 * of a DiagnosticsSample, and the caller sets the remaining fields before DiagnosticsLines formats
 * them. Nothing here keeps state between calls except FrameStats.
 */
#include "engine/tools/Diagnostics.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/scene/SceneManager.h"
#include "engine/world/World.h"

namespace henna {

void FrameStats::AddFrame(double seconds) {
    // A negative time counts as 0, so total_ stays the sum of non-negative entries.
    seconds = std::max(0.0, seconds);
    frames_.push_back(seconds);
    total_ += seconds;
    // Keep the newest frames that together last about a second.
    while (frames_.size() > 1 && total_ - frames_.front() >= 1.0) {
        total_ -= frames_.front();
        frames_.pop_front();
    }
}

void FrameStats::Clear() {
    frames_.clear();
    total_ = 0.0;
}

// Tests the sum, not the count: frames that all lasted 0 s would otherwise divide by zero.
double FrameStats::fps() const {
    return total_ > 0.0 ? static_cast<double>(frames_.size()) / total_ : 0.0;
}

double FrameStats::averageSeconds() const {
    return frames_.empty() ? 0.0 : total_ / static_cast<double>(frames_.size());
}

double FrameStats::worstSeconds() const {
    return frames_.empty() ? 0.0 : *std::max_element(frames_.begin(), frames_.end());
}

void SampleWorld(World& world, DiagnosticsSample& out) {
    out.scene = world.scenes().activeScene();
    // The counts start over, so a sample can be reused from frame to frame; fields other than the
    // scene and the counts are left as they are.
    out.objects = 0;
    out.activeObjects = 0;
    world.ForEachObject(
        [&](GameObject& o) {
            ++out.objects;
            out.activeObjects += o.activeInHierarchy();
        },
        true);
}

namespace {
std::string Format(const char* format, auto... args) {
    // snprintf cuts the text at 159 characters, so a very long scene or renderer name shortens its
    // line.
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}
}  // namespace

std::vector<std::string> DiagnosticsLines(const DiagnosticsSample& s) {
    std::vector<std::string> lines;
    lines.push_back(
        Format("%.0f fps   frame %.1f ms avg, %.1f ms worst", s.fps, s.averageMs, s.worstMs));
    lines.push_back(Format("%s   %d objects (%d active)",
                           s.scene.empty() ? "(no scene)" : s.scene.c_str(), s.objects,
                           s.activeObjects));
    lines.push_back(Format("drawn: %d images, %d texts, %d sparkles (%d off screen)", s.images,
                           s.texts, s.sparkles, s.culled));
    lines.push_back(Format("%s renderer (%s)   window %.0fx%.0f   canvas %.0fx%.0f",
                           s.accelerated ? "accelerated" : "software", s.renderer.c_str(),
                           s.window.x, s.window.y, s.canvas.x, s.canvas.y));
    lines.push_back(s.residentBytes
                        ? Format("memory %.1f MB resident",
                                 static_cast<double>(*s.residentBytes) / (1024.0 * 1024.0))
                        : std::string("memory: unknown"));
    return lines;
}

std::optional<uint64_t> ResidentMemoryBytes() {
    std::ifstream statm("/proc/self/statm");
    // Both figures are in pages; the total size is read only to get to the resident one behind it.
    uint64_t size = 0;
    uint64_t resident = 0;
    if (!(statm >> size >> resident)) return std::nullopt;
    const long page = ::sysconf(_SC_PAGESIZE);
    if (page <= 0) return std::nullopt;
    return resident * static_cast<uint64_t>(page);
}

}  // namespace henna
