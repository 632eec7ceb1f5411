// Diagnostics: what the on-screen diagnostics overlay shows, gathered without any drawing, so
// it can be tested and benchmarked headless.
//
//   FrameStats frames;
//   frames.AddFrame(delta);                      // real seconds, once a frame
//   DiagnosticsSample s = SampleWorld(world);    // scene, objects
//   s.fps = frames.fps(); ...
//   for (const std::string& line : DiagnosticsLines(s)) draw(line);
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace henna {

class World;

/// Frame times over the last second of frames.
class FrameStats {
  public:
    /// Adds one frame that lasted `seconds` of real time; frames older than a second go.
    void AddFrame(double seconds);
    void Clear();
    /// Frames per second over the window (0 before the first frame).
    [[nodiscard]] double fps() const;
    [[nodiscard]] double averageSeconds() const;
    [[nodiscard]] double worstSeconds() const;
    [[nodiscard]] std::size_t frames() const { return frames_.size(); }

  private:
    std::deque<double> frames_;
    double total_ = 0.0;
};

/// One reading of everything the overlay lists.
struct DiagnosticsSample {
    double fps = 0.0;
    double averageMs = 0.0;
    double worstMs = 0.0;
    std::string scene;
    int objects = 0;        ///< every object, kept ones included
    int activeObjects = 0;  ///< of which active in the hierarchy
    int images = 0;         ///< drawn in the last frame
    int texts = 0;
    int sparkles = 0;
    int culled = 0;        ///< skipped as off screen
    std::string renderer;  ///< the renderer's own name ("opengl", "software" ...)
    bool accelerated = false;
    Vec2 window{};                          ///< window size, pixels
    Vec2 canvas{};                          ///< the game's canvas, points
    std::optional<uint64_t> residentBytes;  ///< the process's resident memory
};

/// Fills the scene's name and the object counts from `world`.
void SampleWorld(World& world, DiagnosticsSample& out);
/// The overlay's lines, in order.
[[nodiscard]] std::vector<std::string> DiagnosticsLines(const DiagnosticsSample& s);
/// The process's resident memory in bytes, if the system tells (Linux: /proc/self/statm).
[[nodiscard]] std::optional<uint64_t> ResidentMemoryBytes();

}  // namespace henna
