// SoundEffects: the scores of the game's short sounds: taps and choices, coins, tools, the
// camera, the countdown, winning and losing, the guard game's throws and catches, and the blip
// an unknown name gets.
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/backends/sdl/SoundScores.h"

namespace henna::sdl::scores {

// Two bells struck together a fifth apart: notes 88 and 95 are about 1318.5 and 1975.5 Hz, the
// upper one much quieter.
Track Ding() {
    Track t(1.4, false);
    t.Bell(0.0, Midi(88), 0.8, 0.35);
    t.Bell(0.0, Midi(95), 0.3, 0.25);
    return t.Finish(0.7);
}

Track TaskDone() {
    Track t(1.2, false);
    // A C major chord climbing to its octave, one note every 0.08 s, so the last starts at 0.24 s.
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        t.Bell(i * 0.08, Midi(notes[i]), 0.6, 0.25 + 0.05 * i);
    return t.Finish(0.7);
}

Track Coins() {
    Track t(0.9, false);
    // Even strikes are at 2093 Hz and odd ones at 2637 Hz, about a major third apart; the sixth
    // starts at 0.325 s.
    for (int i = 0; i < 6; ++i)
        t.Bell(i * 0.065, i % 2 ? 2637.0 : 2093.0, 0.5, 0.08);
    return t.Finish(0.6);
}

Track Click() {
    Track t(0.06, false);
    // The burst fades to exp(-5), under 1% of its start, by its end at 0.03 s, so cutting it there
    // leaves no audible step.
    t.Noise(
        0.0, 0.03, 0.6, [](double) { return 5000.0; },
        [](double x) { return std::exp(-x / 0.006); });
    t.Tone(0.0, 0.02, 1800.0, 0.5, Timbre::Sine, 0.001, 0.02, 0.0, 0.008);
    return t.Finish(0.5);
}

// A camera shutter: the curtain opens with a sharp snap and closes with a softer one.
Track Shutter() {
    Track t(0.2, false);
    // Each pair is a start time and a loudness; the tone below follows at 0.4 of it, so 0.36 and
    // then 0.24.
    for (const auto& [at, amp] : {std::pair{0.0, 0.9}, std::pair{0.085, 0.6}}) {
        t.Noise(
            at, 0.05, amp, [](double) { return 6500.0; },
            [](double x) { return std::exp(-x / 0.01); });
        t.Tone(at, 0.03, 900.0, amp * 0.4, Timbre::Sine, 0.001, 0.02, 0.0, 0.01);
    }
    return t.Finish(0.6);
}

Track Select() {
    Track t(0.16, false);
    t.Sweep(0.0, 0.15, 620.0, 1150.0, 0.8, Timbre::Soft);
    return t.Finish(0.55);
}

Track Purchase() {
    Track t(1.1, false);
    t.Bell(0.0, Midi(91), 0.6, 0.12);
    // The second bell is a fourth above the first and overlaps it, with the noise starting between
    // the two.
    t.Bell(0.09, Midi(96), 0.7, 0.3);
    t.Noise(
        0.05, 0.5, 0.25, [](double) { return 9000.0; },
        [](double x) { return std::exp(-x / 0.12); });
    return t.Finish(0.65);
}

Track Countdown() {
    Track t(0.25, false);
    t.Tone(0.0, 0.14, 880.0, 0.6, Timbre::Square, 0.005, 0.06);
    return t.Finish(0.5);
}

Track Win() {
    Track t(2.0, false);
    const int run[] = {72, 76, 79, 84};
    // The run's last note starts at 0.36 s and lasts 0.11 s, so it ends at 0.47 s, just before the
    // chord at 0.5 s.
    for (int i = 0; i < 4; ++i)
        t.Tone(i * 0.12, 0.11, Midi(run[i]), 0.5, Timbre::Reed, 0.01, 0.05, 0.004);
    for (int n : {72, 76, 79, 84})
        t.Tone(0.5, 0.9, Midi(n), 0.3, Timbre::Soft, 0.02, 0.5, 0.004);
    t.Bell(0.5, Midi(96), 0.4, 0.4);
    return t.Finish(0.75);
}

Track Lose() {
    Track t(1.8, false);
    const int fall[] = {67, 66, 65, 64};
    // Four semitone steps down. The last note starts at 0.84 s and is held for 0.7 s, to 1.54 s,
    // and it alone gets vibrato.
    for (int i = 0; i < 4; ++i)
        t.Tone(i * 0.28, i == 3 ? 0.7 : 0.24, Midi(fall[i]), 0.5, Timbre::Soft, 0.02, 0.15,
               i == 3 ? 0.01 : 0.0);
    return t.Finish(0.6);
}

Track ToolDown() {
    Track t(0.16, false);
    t.Sweep(0.0, 0.14, 190.0, 80.0, 0.9, Timbre::Sine);
    t.Noise(
        0.0, 0.02, 0.2, [](double) { return 3000.0; },
        [](double x) { return std::exp(-x / 0.004); });
    return t.Finish(0.55);
}

Track Whoosh() {
    Track t(0.5, false);
    // Both curves span the same 0.48 s: the frequency goes from 300 Hz up to 5300 Hz at 0.24 s and
    // back, while the squared sine starts and ends at zero. Change the three lengths together.
    t.Noise(
        0.0, 0.48, 1.0,
        [](double x) { return 300.0 + 5000.0 * std::sin(std::numbers::pi * x / 0.48); },
        [](double x) { return std::pow(std::sin(std::numbers::pi * x / 0.48), 2.0); });
    return t.Finish(0.5);
}

// The guard game: a petal flicked, a gate-crasher shooed, a petal lost, one through to the
// stage, a sweet caught.
Track Throw() {
    Track t(0.18, false);
    // The frequency climbs from 1500 to 10500 Hz over the 0.16 s while the half sine swells from
    // zero and returns to it, so neither end clicks.
    t.Noise(
        0.0, 0.16, 0.7, [](double x) { return 1500.0 + 9000.0 * x / 0.16; },
        [](double x) { return std::sin(std::numbers::pi * x / 0.16); });
    return t.Finish(0.4);
}

Track Hit() {
    Track t(0.22, false);
    t.Sweep(0.0, 0.12, 520.0, 260.0, 0.8, Timbre::Square);
    t.Noise(
        0.0, 0.05, 0.5, [](double) { return 2500.0; },
        [](double x) { return std::exp(-x / 0.02); });
    return t.Finish(0.5);
}

Track Miss() {
    Track t(0.25, false);
    t.Sweep(0.0, 0.22, 420.0, 300.0, 0.5, Timbre::Soft);
    return t.Finish(0.38);
}

Track Breach() {
    Track t(0.5, false);
    t.Tone(0.0, 0.18, 220.0, 0.7, Timbre::Square, 0.005, 0.1);
    // Starts 0.02 s after the first tone ends and sits about three semitones lower.
    t.Tone(0.2, 0.25, 185.0, 0.7, Timbre::Square, 0.005, 0.15);
    return t.Finish(0.55);
}

Track Catch() {
    Track t(0.4, false);
    t.Bell(0.0, Midi(84), 0.5, 0.15);
    t.Bell(0.08, Midi(88), 0.5, 0.2);
    return t.Finish(0.5);
}

// Has no entry in kMakers, so it is reached only as ClipMaker's fallback.
Track Blip() {
    Track t(0.12, false);
    t.Tone(0.0, 0.07, 660.0, 0.6, Timbre::Soft, 0.005, 0.04);
    return t.Finish(0.45);
}

}  // namespace henna::sdl::scores
