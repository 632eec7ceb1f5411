/*
 * Turns mono float clips into interleaved 16-bit stereo, in small steps or in one go. MakeFor
 * repeats Step on the front name until its time is spent, while MakeNow drives the same Step
 * without a sample limit or bypasses the queue. Both routes share one conversion, and a clip under
 * way is the front name, which leaves the list only once its last sample is converted.
 */
#include "engine/backends/sdl/PcmClipQueue.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

namespace henna::sdl {
namespace {

// Appends samples [from, to) of `mono` to `pcm`, each twice (left and right).
void ConvertToPcm(const std::vector<float>& mono, std::vector<int16_t>& pcm, std::size_t from,
                  std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const float s = std::clamp(mono[i], -1.0f, 1.0f);
        // Full scale is 32767 both ways, so -1.0 gives -32767, and 0.5 gives 16383.5, rounded to
        // 16384.
        const auto v = static_cast<int16_t>(std::lround(s * 32767.0f));
        pcm.push_back(v);
        pcm.push_back(v);
    }
}

}  // namespace

std::vector<int16_t> StereoPcm(const SynthClip& clip) {
    std::vector<int16_t> pcm;
    pcm.reserve(clip.samples.size() * 2);
    ConvertToPcm(clip.samples, pcm, 0, clip.samples.size());
    return pcm;
}

PcmClipQueue::PcmClipQueue(std::vector<std::string> names) : names_(std::move(names)) {}

// Needs a non-empty queue, since it reads the front name.
std::optional<std::vector<int16_t>> PcmClipQueue::Step(std::size_t samples) {
    if (!current_) current_.emplace(Making{names_.front(), ClipMaker(names_.front()), {}, {}, 0});
    Making& m = *current_;
    if (!m.synth.done()) {
        if (m.synth.Make(samples)) {
            m.mono = m.synth.Take();
            // Only reserved: the samples are written a step at a time, not zeroed all at once.
            m.pcm.reserve(m.mono.samples.size() * 2);
        }
        return std::nullopt;
    }
    // Taking the minimum with what remains keeps an unlimited step from overflowing: 3000 samples
    // at 1024 a step convert as 1024, 1024 and 952.
    const std::size_t to = m.converted + std::min(samples, m.mono.samples.size() - m.converted);
    ConvertToPcm(m.mono.samples, m.pcm, m.converted, to);
    m.converted = to;
    if (m.converted < m.mono.samples.size()) return std::nullopt;
    std::vector<int16_t> pcm = std::move(m.pcm);
    current_.reset();
    names_.erase(names_.begin());
    return pcm;
}

bool PcmClipQueue::MakeFor(double seconds, const Made& made) {
    if (names_.empty()) return true;
    const auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double> spent{};
    do {
        // Copied because Step erases the front name when it finishes the clip.
        const std::string name = names_.front();
        if (auto pcm = Step(kStepSamples)) made(name, std::move(*pcm));
        spent = std::chrono::steady_clock::now() - start;
    } while (!names_.empty() && spent.count() < seconds);
    longest_ = std::max(longest_, spent.count());
    ++slices_;
    return names_.empty();
}

bool PcmClipQueue::Waiting(const std::string& name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

std::vector<int16_t> PcmClipQueue::MakeNow(const std::string& name) {
    if (current_ && current_->name == name) {
        for (;;)
            if (auto pcm = Step(std::numeric_limits<std::size_t>::max())) return std::move(*pcm);
    }
    std::erase(names_, name);
    return StereoPcm(SynthesizeSound(name));
}

}  // namespace henna::sdl
