// SynthTrack: what the game's sounds are composed with (SoundScores.h): tones, bells, drums,
// filtered noise and pitch glides, mixed into one mono track.
//
//   Track t(1.4, false);              // 1.4 s, a one-shot
//   t.Bell(0.0, 880.0, 0.8, 0.35);    // written down only: nothing is rendered yet
//   Track score = t.Finish(0.7);      // normalised to 0.7 once rendered
//   while (!score.Render(4096)) {}    // a slice of work at a time, as a frame can spare
//   SynthClip clip = score.Take();
//
// A track is a score first: every note is a voice that remembers where it is, so the track can
// be rendered a slice at a time, and comes out sample for sample as if rendered at once. Voices
// render in the order they were written, one after another (they share the track's noise, so
// the order is part of the sound); then the track is normalised to its peak and a one-shot
// fades out over its last milliseconds. A loop (a ring) wraps a note ringing past its end to
// the start, so the loop joins without a click.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/backends/sdl/SoundSynth.h"

namespace henna::sdl {

/// Tone colours, as relative amplitudes of the first harmonics.
enum class Timbre { Sine, Soft, Reed, Square, Pad };

/// The samples voices are mixed into, and the noise they share.
class TrackBuffer {
  public:
    TrackBuffer(std::size_t length, bool ring) : length_(length), ring_(ring) {}

    /// Where sample `i` of the track goes; past the end wraps (a ring) or falls off.
    [[nodiscard]] std::size_t Slot(std::size_t i) const {
        return ring_ ? i % length_ : std::min(i, length_);
    }
    /// Adds to the slot and moves on to the next one.
    void Put(std::size_t& slot, double v) {
        if (slot < samples_.size()) samples_[slot] += static_cast<float>(v);
        if (++slot >= samples_.size() && ring_) slot = 0;
    }
    /// The next value of the track's noise, in -1..1.
    double NextNoise() {
        noise_ = noise_ * 1664525u + 1013904223u;
        return static_cast<double>(noise_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

    [[nodiscard]] std::size_t length() const { return length_; }
    [[nodiscard]] bool ring() const { return ring_; }
    /// Makes up to `most` more samples of silence; true once the track has its whole length.
    /// A long tune's samples are megabytes: taken a piece at a time, no slice pays for all.
    bool Grow(std::size_t most) {
        if (samples_.capacity() < length_) samples_.reserve(length_);
        samples_.resize(samples_.size() + std::min(most, length_ - samples_.size()), 0.0f);
        return samples_.size() == length_;
    }
    /// The samples made so far (all of them once Grow has returned true).
    std::vector<float>& samples() { return samples_; }

  private:
    std::size_t length_;
    bool ring_;
    std::vector<float> samples_;
    uint32_t noise_ = 22222u;
};

/// One note of a score, rendered a piece at a time.
class Voice {
  public:
    virtual ~Voice() = default;
    /// Mixes up to `most` more samples into `buffer`; fewer means the voice has ended.
    virtual std::size_t Render(TrackBuffer& buffer, std::size_t most) = 0;
};

class Track {
  public:
    /// A track of `seconds`; `ring`: made to loop.
    Track(double seconds, bool ring);
    ~Track();
    Track(Track&&) noexcept;
    Track& operator=(Track&&) noexcept;

    /// A held note: attack, sustain for `dur`, release; optional vibrato (fraction of pitch)
    /// and an exponential decay.
    void Tone(double start, double dur, double freq, double amp, Timbre timbre, double attack,
              double release, double vibrato = 0.0, double decay = 0.0);
    /// A struck bell: inharmonic partials ringing down.
    void Bell(double start, double freq, double amp, double decay);
    /// A drum: a pitch falling from `hi` to `lo`, plus a burst of noise for the skin's slap.
    void Drum(double start, double amp, double hi, double lo, double decay, double noise);
    /// Noise through a one-pole low-pass whose cut-off follows `cutoff(t)`, shaped by `env(t)`.
    void Noise(double start, double dur, double amp, std::function<double(double)> cutoff,
               std::function<double(double)> env);
    /// A pitch glide (for the select pop and the tool thump).
    void Sweep(double start, double dur, double from, double to, double amp, Timbre timbre);

    /// Ends the score: once rendered, the clip is normalised to `peak`.
    [[nodiscard]] Track Finish(double peak);

    /// Samples in the clip, known before any is rendered.
    [[nodiscard]] std::size_t length() const { return buffer_.length(); }
    /// Does about `budget` samples of work (at least one step); true once the clip is whole.
    bool Render(std::size_t budget);
    [[nodiscard]] bool done() const { return stage_ == Stage::Done; }
    /// The rendered clip; once, after Render returned true.
    [[nodiscard]] SynthClip Take();

  private:
    enum class Stage { Grow, Voices, Peak, Scale, Fade, Done };

    TrackBuffer buffer_;
    std::vector<std::unique_ptr<Voice>> voices_;
    std::size_t nextVoice_ = 0;
    Stage stage_ = Stage::Grow;
    std::size_t at_ = 0;  // the next sample of the Peak and Scale stages
    double peak_ = 1.0;
    float most_ = 0.0f;
};

}  // namespace henna::sdl
