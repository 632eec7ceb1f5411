// Making the game's sounds: all of them at once (what each worker thread does on the desktop),
// and a slice of 4 ms a frame, as the browser makes them while the splash shows, where what
// counts is the longest slice: the most sound ever takes from one frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backends/sdl/PcmClipQueue.h"
#include "engine/backends/sdl/SoundSynth.h"

namespace henna::sdl {
namespace {

void BM_MakingEverySoundAtOnce(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& name : SoundNames())
            benchmark::DoNotOptimize(StereoPcm(SynthesizeSound(name)));
    }
}
BENCHMARK(BM_MakingEverySoundAtOnce)->Unit(benchmark::kMillisecond);

void BM_MakingEverySoundInSlicesOf4ms(benchmark::State& state) {
    double longest = 0.0;
    int slices = 0;
    for (auto _ : state) {
        PcmClipQueue queue(SoundNames());
        while (!queue.MakeFor(0.004, [](const std::string&, std::vector<int16_t> pcm) {
            benchmark::DoNotOptimize(pcm);
        })) {
        }
        longest = std::max(longest, queue.longestSlice());
        slices = queue.slices();
    }
    state.counters["longest_slice_ms"] = longest * 1e3;
    state.counters["slices"] = slices;
}
BENCHMARK(BM_MakingEverySoundInSlicesOf4ms)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace henna::sdl
