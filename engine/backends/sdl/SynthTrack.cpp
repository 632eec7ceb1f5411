/*
 * Turns a written score into samples by mixing voices one after another into a shared buffer, in
 * slices of bounded work. The note methods of the track only append voice objects; its Render then
 * steps through stages that grow the buffer, mix the voices, find the peak, scale to it and fade
 * the end. Each voice keeps its oscillator and envelope state in members, so a slice may end
 * between any two samples. Drum and noise voices draw on one noise sequence, so adding, removing
 * or reordering them changes how later ones sound.
 */
#include "engine/backends/sdl/SynthTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace henna::sdl {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Entry j of `amp` is the level of harmonic j + 1, and `count` is how many entries are summed.
struct Harmonics {
    double amp[6];
    int count;
};

Harmonics HarmonicsOf(Timbre t) {
    switch (t) {
        case Timbre::Sine:
            return {{1.0}, 1};
        case Timbre::Soft:
            return {{1.0, 0.25, 0.08}, 3};
        case Timbre::Reed:
            return {{1.0, 0.7, 0.55, 0.35, 0.22, 0.12}, 6};
        // Odd harmonics only. The zeros still count, because entries are matched to harmonics by
        // position: 0.33 belongs to the third and 0.2 to the fifth.
        case Timbre::Square:
            return {{1.0, 0.0, 0.33, 0.0, 0.2}, 5};
        case Timbre::Pad:
            return {{1.0, 0.35, 0.12, 0.05}, 4};
    }
    // Reached only by a value outside the enumerators, which then sounds as a plain sine.
    return {{1.0}, 1};
}

// A negative start is raised to 0 before the cast, since converting a negative double to an
// unsigned type is undefined.
std::size_t FirstSample(double start) {
    return static_cast<std::size_t>(std::max(0.0, start) * kSampleRate);
}

// Every voice keeps what its loop carries from one sample to the next as members, and counts
// its samples in `k_`, so a render that stops anywhere goes on exactly where it stopped.
class VoiceBase : public Voice {
  protected:
    // The slot needs only the buffer's length and ring flag, so a note can be written while the
    // buffer still has no samples. The reference is not kept: Render is handed the buffer each
    // time, which lets a track be moved with its voices.
    VoiceBase(const TrackBuffer& buffer, double start, std::size_t samples)
        : slot_(buffer.Slot(FirstSample(start))), n_(samples) {}
    // The samples this call renders: [k_, end).
    [[nodiscard]] std::size_t EndFor(std::size_t most) const {
        // Limiting by what is left, rather than comparing k_ + most with n_, cannot overflow
        // however large `most` is.
        return k_ + std::min(most, n_ - k_);
    }

    // The slot is a place in the track and wraps in a ring; k_ counts from the note's own start
    // and never wraps, so envelopes and pitch are worked out from k_.
    std::size_t slot_;
    std::size_t n_;
    std::size_t k_ = 0;
};

// Harmonics come from one sine and cosine per sample by the Chebyshev recurrence, which keeps
// long tunes quick to make.
class ToneVoice final : public VoiceBase {
  public:
    // The voice lasts dur + release seconds, with the attack inside `dur`. A decay of zero or less
    // gives a step of 1, meaning no decay.
    ToneVoice(const TrackBuffer& buffer, double start, double dur, double freq, double amp,
              Timbre timbre, double attack, double release, double vibrato, double decay)
        : VoiceBase(buffer, start, static_cast<std::size_t>((dur + release) * kSampleRate)),
          h_(HarmonicsOf(timbre)),
          count_(h_.count),
          dur_(dur),
          freq_(freq),
          amp_(amp),
          attack_(attack),
          release_(release),
          vibrato_(vibrato),
          decayStep_(decay > 0.0 ? std::exp(-1.0 / (decay * kSampleRate)) : 1.0) {
        // Drops harmonics that would come too near half the sample rate and fold back as false
        // tones. A note at a tenth of the sample rate keeps at most four: the fifth would lie at
        // 0.5, past the 0.45 limit. The fundamental is kept whatever its pitch.
        while (count_ > 1 && freq * count_ >= kSampleRate * 0.45)
            --count_;
    }

    std::size_t Render(TrackBuffer& buffer, std::size_t most) override {
        const double vibStep = kTwoPi * 5.5 / kSampleRate;
        // The refresh is tied to the voice's own sample count, not to the slice, so it falls on
        // the same samples however the work is cut up.
        constexpr std::size_t kControlEvery = 16;
        const std::size_t end = EndFor(most);
        const std::size_t from = k_;
        for (; k_ < end; ++k_) {
            // The fundamental as a rotating phasor; the pitch (vibrato) is refreshed every few
            // samples and the phasor's length every so often, against rounding drift.
            if (k_ % kControlEvery == 0) {
                const double f =
                    freq_ * (1.0 + vibrato_ * std::sin(vibStep * static_cast<double>(k_)));
                const double w = kTwoPi * f / kSampleRate;
                rc_ = std::cos(w);
                rs_ = std::sin(w);
                // The harmonic recurrence below takes pc_ and ps_ as a true cosine and sine, so
                // their length has to stay at 1.
                const double len = std::sqrt(pc_ * pc_ + ps_ * ps_);
                pc_ /= len;
                ps_ /= len;
            }
            const double t = static_cast<double>(k_) / kSampleRate;
            // With an attack of 0 the division is never reached, as t is not below 0.
            double env = t < attack_ ? t / attack_ : 1.0;
            // The release falls in a straight line: 0.05 s into a release of 0.2 s the factor is
            // 0.75.
            if (t > dur_) env *= std::max(0.0, 1.0 - (t - dur_) / release_);
            env *= decayEnv_;
            decayEnv_ *= decayStep_;
            // Both new components need the old pc_, so the new one waits in `nc` until ps_ is
            // done.
            const double nc = pc_ * rc_ - ps_ * rs_;
            ps_ = ps_ * rc_ + pc_ * rs_;
            pc_ = nc;
            const double twoCos = 2.0 * pc_;
            // Each turn uses sin((n+1)x) = 2 cos(x) sin(nx) - sin((n-1)x), starting from sin(0)
            // and sin(x). For x = 30 degrees, twoCos is 1.732 and `cur` runs 0.5, 0.866, 1.0, the
            // sines of 30, 60 and 90 degrees.
            double prev = 0.0, cur = ps_, v = 0.0;
            for (int j = 0; j < count_; ++j) {
                v += h_.amp[j] * cur;
                const double next = twoCos * cur - prev;
                prev = cur;
                cur = next;
            }
            buffer.Put(slot_, amp_ * env * v);
        }
        return end - from;
    }

  private:
    Harmonics h_;
    int count_;
    double dur_, freq_, amp_, attack_, release_, vibrato_, decayStep_;
    double decayEnv_ = 1.0;
    // pc_ and ps_ are the cosine and sine of the current phase; rc_ and rs_ are those of the turn
    // made per sample.
    double pc_ = 1.0, ps_ = 0.0, rc_ = 1.0, rs_ = 0.0;
};

// Rotating phasors, no sines per sample.
class BellVoice final : public VoiceBase {
  public:
    // Five decay times bring the fundamental down to e^-5, under 1% of its start, so the cut at
    // the end is hardly heard.
    BellVoice(const TrackBuffer& buffer, double start, double freq, double amp, double decay)
        : VoiceBase(buffer, start, static_cast<std::size_t>(decay * 5.0 * kSampleRate)), amp_(amp) {
        // Each pair is a ratio to `freq` and a starting level. The ratios 2.76 and 5.4 are not
        // whole numbers, which gives the metallic colour.
        static constexpr double kPartials[][2] = {
            {1.0, 1.0}, {2.0, 0.45}, {2.76, 0.3}, {5.4, 0.12}};
        for (const auto& p : kPartials) {
            // Partials too high for the sample rate are left out and the rest packed from index 0;
            // if all are too high, the voice runs its length in silence.
            if (freq * p[0] >= kSampleRate * 0.45) continue;
            const double w = kTwoPi * freq * p[0] / kSampleRate;
            // The ratio also speeds up the decay: after `decay` seconds the fundamental is at 0.37
            // of its level, the 5.4 partial at about 0.005.
            partials_[count_++] = {1.0,         0.0,  std::cos(w),
                                   std::sin(w), p[1], std::exp(-p[0] / (decay * kSampleRate))};
        }
    }

    std::size_t Render(TrackBuffer& buffer, std::size_t most) override {
        const auto attackSamples = static_cast<std::size_t>(0.004 * kSampleRate);
        const std::size_t end = EndFor(most);
        const std::size_t from = k_;
        for (; k_ < end; ++k_) {
            double v = 0.0;
            for (int j = 0; j < count_; ++j) {
                Partial& p = partials_[j];
                v += p.a * p.s;
                // Rotating after the partial has been added makes the bell start at sine 0.
                const double c = p.c * p.rc - p.s * p.rs;
                p.s = p.s * p.rc + p.c * p.rs;
                p.c = c;
                p.a *= p.fall;
            }
            const double attack = k_ < attackSamples
                                      ? static_cast<double>(k_) / static_cast<double>(attackSamples)
                                      : 1.0;
            buffer.Put(slot_, amp_ * attack * v);
        }
        return end - from;
    }

  private:
    struct Partial {
        // Cosine and sine of the phase, cosine and sine of the step per sample, the level, and the
        // factor the level falls by per sample. The constructor fills them by position, so the
        // order matters.
        double c, s, rc, rs, a, fall;
    };
    Partial partials_[4] = {};
    int count_ = 0;
    double amp_;
};

// A sine whose pitch glides down under a decaying envelope, plus noise that dies away on a much
// shorter one of its own.
class DrumVoice final : public VoiceBase {
  public:
    // The pitch closes in on `lo` with a time constant of 0.03 s: from 200 to 50, it has reached
    // about 105 after that time.
    DrumVoice(const TrackBuffer& buffer, double start, double amp, double hi, double lo,
              double decay, double noise)
        : VoiceBase(buffer, start, static_cast<std::size_t>(decay * 5.0 * kSampleRate)),
          amp_(amp),
          hi_(hi),
          lo_(lo),
          glideStep_(std::exp(-1.0 / (0.03 * kSampleRate))),
          bodyStep_(std::exp(-1.0 / (decay * kSampleRate))),
          slapStep_(std::exp(-1.0 / (0.012 * kSampleRate))),
          slap_(noise) {}

    std::size_t Render(TrackBuffer& buffer, std::size_t most) override {
        const auto attackSamples = static_cast<std::size_t>(0.002 * kSampleRate);
        const std::size_t end = EndFor(most);
        const std::size_t from = k_;
        for (; k_ < end; ++k_) {
            // Adding up the phase keeps the wave unbroken while the pitch moves; computing it as
            // frequency times time would make it jump.
            phase_ += kTwoPi * (lo_ + (hi_ - lo_) * glide_) / kSampleRate;
            glide_ *= glideStep_;
            // Noise is drawn even when slap_ is 0, so a drum without slap still moves the shared
            // sequence on for later voices.
            const double v = std::sin(phase_) * body_ + buffer.NextNoise() * slap_;
            body_ *= bodyStep_;
            slap_ *= slapStep_;
            const double attack = k_ < attackSamples
                                      ? static_cast<double>(k_) / static_cast<double>(attackSamples)
                                      : 1.0;
            buffer.Put(slot_, amp_ * attack * v);
        }
        return end - from;
    }

  private:
    double amp_, hi_, lo_, glideStep_, bodyStep_, slapStep_;
    double glide_ = 1.0, body_ = 1.0, slap_, phase_ = 0.0;
};

// The cut-off and the envelope change slowly: they are looked at every few samples.
class NoiseVoice final : public VoiceBase {
  public:
    NoiseVoice(const TrackBuffer& buffer, double start, double dur, double amp,
               std::function<double(double)> cutoff, std::function<double(double)> env)
        : VoiceBase(buffer, start, static_cast<std::size_t>(dur * kSampleRate)),
          amp_(amp),
          cutoff_(std::move(cutoff)),
          env_(std::move(env)) {}

    std::size_t Render(TrackBuffer& buffer, std::size_t most) override {
        constexpr std::size_t kControlEvery = 16;
        const std::size_t end = EndFor(most);
        const std::size_t from = k_;
        for (; k_ < end; ++k_) {
            // True for the first sample, so the filter and envelope values are set before they are
            // used. Both functions receive seconds since the note's start.
            if (k_ % kControlEvery == 0) {
                const double t = static_cast<double>(k_) / kSampleRate;
                // The share of the gap to the new noise value that the filter closes per sample. A
                // cut-off at a tenth of the sample rate gives about 0.47; a cut-off of 0 gives 0,
                // which freezes the filter.
                a_ = 1.0 - std::exp(-kTwoPi * cutoff_(t) / kSampleRate);
                e_ = env_(t);
            }
            low_ += a_ * (buffer.NextNoise() - low_);
            buffer.Put(slot_, amp_ * e_ * low_);
        }
        return end - from;
    }

  private:
    double amp_;
    std::function<double(double)> cutoff_, env_;
    double low_ = 0.0, a_ = 0.0, e_ = 0.0;
};

// Sums the harmonics with a sine each, driven by one accumulated phase that follows the glide.
class SweepVoice final : public VoiceBase {
  public:
    SweepVoice(const TrackBuffer& buffer, double start, double dur, double from, double to,
               double amp, Timbre timbre)
        : VoiceBase(buffer, start, static_cast<std::size_t>(dur * kSampleRate)),
          h_(HarmonicsOf(timbre)),
          from_(from),
          to_(to),
          amp_(amp) {}

    std::size_t Render(TrackBuffer& buffer, std::size_t most) override {
        const std::size_t end = EndFor(most);
        const std::size_t first = k_;
        for (; k_ < end; ++k_) {
            const double u = static_cast<double>(k_) / static_cast<double>(n_);
            // The glide covers equal musical intervals in equal times: from 200 to 800, halfway is
            // 400, not 500. Both ends must be above zero for the ratio and power to make sense.
            const double f = from_ * std::pow(to_ / from_, u);
            phase_ += kTwoPi * f / kSampleRate;
            double v = 0.0;
            for (int j = 0; j < h_.count; ++j)
                v += h_.amp[j] * std::sin(phase_ * (j + 1));
            // A quarter sine rises over the first quarter of the note while a squared fall runs
            // over all of it. At u = 0.25 the rise is complete and the envelope is 0.5625; it
            // nears 0 at the end, so no release is needed.
            const double env =
                std::sin(std::numbers::pi * std::min(1.0, u * 4.0) * 0.5) * (1.0 - u) * (1.0 - u);
            buffer.Put(slot_, amp_ * env * v);
        }
        return end - first;
    }

  private:
    Harmonics h_;
    double from_, to_, amp_;
    double phase_ = 0.0;
};

}  // namespace

// Only the length is fixed here; the samples are made later, by the Grow stage.
Track::Track(double seconds, bool ring)
    : buffer_(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), ring) {}
Track::~Track() = default;
Track::Track(Track&&) noexcept = default;
Track& Track::operator=(Track&&) noexcept = default;

// Like the other note methods, this must come before the voice stage has ended: the stages never
// go back, so a voice added later would not be mixed.
void Track::Tone(double start, double dur, double freq, double amp, Timbre timbre, double attack,
                 double release, double vibrato, double decay) {
    voices_.push_back(std::make_unique<ToneVoice>(buffer_, start, dur, freq, amp, timbre, attack,
                                                  release, vibrato, decay));
}

void Track::Bell(double start, double freq, double amp, double decay) {
    voices_.push_back(std::make_unique<BellVoice>(buffer_, start, freq, amp, decay));
}

void Track::Drum(double start, double amp, double hi, double lo, double decay, double noise) {
    voices_.push_back(std::make_unique<DrumVoice>(buffer_, start, amp, hi, lo, decay, noise));
}

void Track::Noise(double start, double dur, double amp, std::function<double(double)> cutoff,
                  std::function<double(double)> env) {
    voices_.push_back(
        std::make_unique<NoiseVoice>(buffer_, start, dur, amp, std::move(cutoff), std::move(env)));
}

void Track::Sweep(double start, double dur, double from, double to, double amp, Timbre timbre) {
    voices_.push_back(std::make_unique<SweepVoice>(buffer_, start, dur, from, to, amp, timbre));
}

// Moves the whole score into the returned track, as its voices have single owners and cannot be
// copied. Go on with the result, not with the track this was called on.
Track Track::Finish(double peak) {
    peak_ = peak;
    return std::move(*this);
}

bool Track::Render(std::size_t budget) {
    // Even a budget of 0 does one step, so a caller looping until true is sure to finish.
    budget = std::max<std::size_t>(budget, 1);
    std::vector<float>& samples = buffer_.samples();
    while (budget > 0 && stage_ != Stage::Done) {
        switch (stage_) {
            case Stage::Grow: {
                // Zeroing a sample costs far less than mixing one: four count as one step.
                constexpr std::size_t kMost = std::numeric_limits<std::size_t>::max();
                const std::size_t had = samples.size();
                // Growing is charged at a quarter, so four times the budget is asked for, unless
                // that product would overflow.
                if (buffer_.Grow(budget <= kMost / 4 ? budget * 4 : kMost)) stage_ = Stage::Voices;
                // Rounded up and at least one: 10 new samples cost 3 steps. Capping the cost at
                // the budget keeps the unsigned subtraction from wrapping.
                budget -=
                    std::min(budget, std::max<std::size_t>((samples.size() - had + 3) / 4, 1));
                break;
            }
            case Stage::Voices: {
                if (nextVoice_ == voices_.size()) {
                    voices_.clear();
                    stage_ = Stage::Peak;
                    break;
                }
                // A short count means the voice is over. One that ends exactly on the budget looks
                // unfinished, stays current, and returns 0 on the next call, which then moves on.
                const std::size_t made = voices_[nextVoice_]->Render(buffer_, budget);
                if (made < budget) ++nextVoice_;
                // A voice that ended at once still costs a step, so a score of empty voices
                // comes to an end too.
                budget -= std::max<std::size_t>(made, 1);
                break;
            }
            case Stage::Peak: {
                const std::size_t end = at_ + std::min(budget, samples.size() - at_);
                const std::size_t from = at_;
                for (; at_ < end; ++at_)
                    most_ = std::max(most_, std::fabs(samples[at_]));
                budget -= std::min(budget, std::max<std::size_t>(end - from, 1));
                if (at_ == samples.size()) {
                    // The scale stage walks the samples again with the same index. A silent track
                    // skips it, since its peak of 0 would be a divisor.
                    at_ = 0;
                    stage_ = most_ > 0.0f ? Stage::Scale : Stage::Fade;
                }
                break;
            }
            case Stage::Scale: {
                // Worked out anew each slice from two values that no longer change, so all slices
                // share one factor: a peak of 1.4 brought to 0.7 gives 0.5.
                const float k = static_cast<float>(peak_) / most_;
                const std::size_t end = at_ + std::min(budget, samples.size() - at_);
                const std::size_t from = at_;
                for (; at_ < end; ++at_)
                    samples[at_] *= k;
                budget -= std::min(budget, std::max<std::size_t>(end - from, 1));
                if (at_ == samples.size()) stage_ = Stage::Fade;
                break;
            }
            case Stage::Fade: {
                // A ring is left alone, as a fade would put a dip where its end meets its start.
                // The fade is short enough to be done in one go, outside the budget.
                if (!buffer_.ring()) {
                    // A few milliseconds of fade keep one-shots from ending on a click.
                    const std::size_t fade =
                        std::min<std::size_t>(samples.size(), kSampleRate / 200);
                    for (std::size_t i = 0; i < fade; ++i)
                        samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
                }
                stage_ = Stage::Done;
                break;
            }
            case Stage::Done:
                break;
        }
    }
    return stage_ == Stage::Done;
}

// Moves the samples out instead of copying them, so the track has no clip to give a second time.
SynthClip Track::Take() {
    return {std::move(buffer_.samples()), buffer_.ring()};
}

}  // namespace henna::sdl
