// PcmClipQueue: the game's clips made one after another, a slice of time at a time, in the form
// the sound device plays them (interleaved 16-bit stereo). It is for where there are no threads
// to make them on (the browser): each frame gives the queue a few milliseconds, and even the
// longest tune is spread over as many frames as it needs.
//
//   PcmClipQueue queue(SoundNames());
//   ... every frame:
//   queue.MakeFor(0.004, [&](const std::string& name, std::vector<int16_t> pcm) { ... });
//   ... a clip wanted before its turn:
//   std::vector<int16_t> pcm = queue.MakeNow("spa_music");
//
// A clip comes out sample for sample as StereoPcm(SynthesizeSound(name)) makes it at once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/SoundSynth.h"

namespace henna::sdl {

/// A mono clip as the device plays it: each sample twice (left, right), 16 bits.
[[nodiscard]] std::vector<int16_t> StereoPcm(const SynthClip& clip);

class PcmClipQueue {
  public:
    /// Receives each clip as it is finished.
    using Made = std::function<void(const std::string& name, std::vector<int16_t> pcm)>;

    /// The clips to make, in this order.
    explicit PcmClipQueue(std::vector<std::string> names);

    /// Works for about `seconds` (at least one step of a few thousand samples, so a budget of
    /// nothing still moves on), handing every clip finished to `made`. True once all are made.
    bool MakeFor(double seconds, const Made& made);
    /// True while `name` is still to be made (or under way).
    [[nodiscard]] bool Waiting(const std::string& name) const;
    /// Makes `name` whole at once (finishing it if it was under way) and takes it off the queue.
    [[nodiscard]] std::vector<int16_t> MakeNow(const std::string& name);
    [[nodiscard]] bool empty() const { return names_.empty(); }
    /// The longest MakeFor so far, in seconds, and how many there were.
    [[nodiscard]] double longestSlice() const { return longest_; }
    [[nodiscard]] int slices() const { return slices_; }

    /// Samples of work in one step: small enough to stay well under a millisecond.
    static constexpr std::size_t kStepSamples = 1024;

  private:
    // The clip under way: synthesised first, then turned into the device's samples.
    struct Making {
        std::string name;
        ClipMaker synth;
        SynthClip mono;
        std::vector<int16_t> pcm;
        std::size_t converted = 0;
    };

    // One step of work on the front clip; the finished clip when this step ended it.
    std::optional<std::vector<int16_t>> Step(std::size_t samples);

    std::vector<std::string> names_;  // still to make; the front one may be under way
    std::optional<Making> current_;
    double longest_ = 0.0;
    int slices_ = 0;
};

}  // namespace henna::sdl
