// SoundTunes: the scores of the game's looping tunes: the menu's melody, the wedding band,
// the spa's pads and bells, the mehndi's folk tune and the dress-up's bouncy one.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/backends/sdl/SoundScores.h"

namespace henna::sdl::scores {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Note {
    double beats;  // length
    int midi;      // 0: a rest
};

// Plays a melody line beat by beat from `startBeat`; returns the beat after its last note.
double Line(Track& track, double beat, double startBeat, const std::vector<Note>& notes, double amp,
            Timbre timbre, double vibrato, double gate) {
    double at = startBeat;
    for (const Note& n : notes) {
        if (n.midi > 0)
            track.Tone(at * beat, n.beats * beat * gate, Midi(n.midi), amp, timbre, 0.02, 0.12,
                       vibrato);
        at += n.beats;
    }
    return at;
}

}  // namespace

// A gentle melody over I-vi-IV-V, 96 beats a minute, eight bars.
Track MenuMusic() {
    constexpr double kBeat = 60.0 / 96.0;
    Track t(32 * kBeat, true);
    const int chords[8][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
                              {60, 64, 67}, {57, 60, 64}, {50, 53, 57}, {55, 59, 62}};
    for (int bar = 0; bar < 8; ++bar) {
        for (int n : chords[bar])
            t.Tone(bar * 4 * kBeat, 4 * kBeat - 0.2, Midi(n), 0.07, Timbre::Pad, 0.35, 0.6);
        t.Tone(bar * 4 * kBeat, 1.6 * kBeat, Midi(chords[bar][0] - 12), 0.16, Timbre::Soft, 0.01,
               0.3, 0.0, 0.6);
        t.Tone((bar * 4 + 2) * kBeat, 1.6 * kBeat, Midi(chords[bar][0] - 12), 0.12, Timbre::Soft,
               0.01, 0.3, 0.0, 0.6);
    }
    const std::vector<Note> melody = {{1, 76},   {1, 79},   {1, 81}, {1, 79}, {1.5, 76}, {0.5, 74},
                                      {2, 72},   {1, 69},   {1, 72}, {1, 74}, {1, 76},   {2, 74},
                                      {1, 67},   {1, 74},   {1, 76}, {1, 79}, {1, 84},   {1, 81},
                                      {1.5, 79}, {0.5, 76}, {1, 74}, {1, 72}, {1, 74},   {1, 76},
                                      {1, 79},   {1, 76},   {3, 74}, {1, 0}};
    double at = 0.0;
    for (const Note& n : melody) {
        if (n.midi > 0) t.Bell(at * kBeat, Midi(n.midi), 0.22, 0.35 + 0.1 * n.beats);
        at += n.beats;
    }
    return t.Finish(0.5);
}

// A wedding band: dhol drums, a reed lead in a bright folk mode and a drone; 120 beats a minute.
Track BandMusic() {
    constexpr double kBeat = 0.5;
    constexpr int kBars = 8;
    Track t(kBars * 4 * kBeat, true);
    t.Tone(0.0, kBars * 4 * kBeat, Midi(48), 0.05, Timbre::Pad, 0.01, 0.01);
    t.Tone(0.0, kBars * 4 * kBeat, Midi(55), 0.035, Timbre::Pad, 0.01, 0.01);
    // The dhol's eight strokes a bar: 'L' the deep side, 'H' the sharp side, 'B' both.
    const char* strokes = "BH.HLHLH";
    for (int bar = 0; bar < kBars; ++bar) {
        for (int i = 0; i < 8; ++i) {
            const double at = (bar * 4 + i * 0.5) * kBeat;
            const char s = strokes[i];
            if (s == 'L' || s == 'B') t.Drum(at, 0.55, 120.0, 62.0, 0.16, 0.3);
            if (s == 'H' || s == 'B') t.Drum(at, 0.28, 480.0, 330.0, 0.05, 0.9);
        }
        // Claps on the off-beats of the bar lift the dance.
        for (double beat : {1.0, 3.0})
            t.Noise((bar * 4 + beat) * kBeat, 0.12, 0.22, [](double) { return 2500.0; },
                    [](double x) { return std::exp(-x / 0.025); });
    }
    const std::vector<Note> lead = {
        {0.5, 67}, {0.5, 69}, {0.5, 70}, {0.5, 69}, {1, 67},   {1, 64},   {0.5, 65},
        {0.5, 67}, {1, 69},   {1, 67},   {0.5, 65}, {0.5, 64}, {1, 62},   {0.5, 64},
        {0.5, 65}, {2, 67},   {0.5, 69}, {0.5, 70}, {1, 72},   {0.5, 70}, {0.5, 69},
        {1, 67},   {1, 72},   {0.5, 74}, {0.5, 72}, {1, 70},   {1, 69},   {0.5, 67},
        {0.5, 69}, {0.5, 67}, {0.5, 65}, {1, 64},   {1, 67},   {0.5, 65}, {0.5, 64},
        {1, 62},   {0.5, 64}, {0.5, 65}, {1, 67},   {3, 60},   {1, 0}};
    Line(t, kBeat, 0.0, lead, 0.16, Timbre::Reed, 0.006, 0.92);
    return t.Finish(0.6);
}

// Calm pads with sparse bells, 66 beats a minute, eight bars.
Track SpaMusic() {
    constexpr double kBeat = 60.0 / 66.0;
    Track t(32 * kBeat, true);
    const int chords[4][4] = {
        {60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 64}};
    for (int bar = 0; bar < 8; ++bar) {
        for (int n : chords[bar % 4])
            t.Tone(bar * 4 * kBeat, 4 * kBeat - 0.6, Midi(n), 0.05, Timbre::Pad, 1.0, 1.4);
    }
    const int bells[8][3] = {{84, 79, 76}, {81, 76, 72}, {79, 77, 72}, {79, 74, 71},
                             {76, 79, 84}, {72, 76, 81}, {77, 72, 69}, {74, 79, 0}};
    for (int bar = 0; bar < 8; ++bar) {
        const double at[3] = {0.0, 1.5, 3.0};
        for (int i = 0; i < 3; ++i)
            if (bells[bar][i]) t.Bell((bar * 4 + at[i]) * kBeat, Midi(bells[bar][i]), 0.1, 0.6);
    }
    // A soft wash of water underneath, rising and falling slowly.
    t.Noise(
        0.0, 32 * kBeat, 0.05, [](double) { return 700.0; },
        [](double x) { return 0.6 + 0.4 * std::sin(kTwoPi * x / (8 * 60.0 / 66.0)); });
    return t.Finish(0.45);
}

// A lighter folk tune for the mehndi: a dholak groove under a breathy flute, 104 a minute.
Track MehndiMusic() {
    constexpr double kBeat = 60.0 / 104.0;
    constexpr int kBars = 8;
    Track t(kBars * 4 * kBeat, true);
    t.Tone(0.0, kBars * 4 * kBeat, Midi(50), 0.04, Timbre::Pad, 0.01, 0.01);
    t.Tone(0.0, kBars * 4 * kBeat, Midi(57), 0.03, Timbre::Pad, 0.01, 0.01);
    // Dholak: 'D' the bass head, 't' a light tap on the treble head.
    const char* strokes = "D.tDt.tt";
    for (int bar = 0; bar < kBars; ++bar) {
        for (int i = 0; i < 8; ++i) {
            const double at = (bar * 4 + i * 0.5) * kBeat;
            if (strokes[i] == 'D') t.Drum(at, 0.45, 150.0, 85.0, 0.12, 0.2);
            if (strokes[i] == 't') t.Drum(at, 0.18, 620.0, 480.0, 0.035, 1.0);
        }
    }
    const std::vector<Note> flute = {
        {1, 74},   {0.5, 76}, {0.5, 77}, {1, 76}, {1, 74}, {0.5, 72}, {0.5, 74}, {1, 76}, {2, 69},
        {1, 77},   {0.5, 79}, {0.5, 77}, {1, 76}, {1, 74}, {1, 72},   {1, 74},   {2, 76}, {0.5, 81},
        {0.5, 79}, {1, 77},   {1, 76},   {1, 74}, {1, 76}, {0.5, 77}, {0.5, 76}, {2, 74}, {1, 72},
        {0.5, 74}, {0.5, 72}, {1, 69},   {1, 72}, {3, 74}, {1, 0}};
    Line(t, kBeat, 0.0, flute, 0.14, Timbre::Soft, 0.008, 0.95);
    return t.Finish(0.55);
}

// A light, bouncy tune for trying on clothes and jewels: plucked chords on the off-beats, a
// walking bass and a bell melody, 112 beats a minute, eight bars.
Track DressUpMusic() {
    constexpr double kBeat = 60.0 / 112.0;
    Track t(32 * kBeat, true);
    const int chords[8][3] = {{65, 69, 72}, {62, 65, 69}, {58, 62, 65}, {60, 64, 67},
                              {65, 69, 72}, {62, 65, 69}, {58, 62, 67}, {60, 64, 70}};
    for (int bar = 0; bar < 8; ++bar) {
        for (double beat : {0.5, 1.5, 2.5, 3.5}) {
            for (int n : chords[bar])
                t.Tone((bar * 4 + beat) * kBeat, 0.22, Midi(n), 0.05, Timbre::Soft, 0.004, 0.08,
                       0.0, 0.25);
        }
        const int root = chords[bar][0] - 24;
        const int walk[4] = {root, root + 7, root + 12, root + 7};
        for (int i = 0; i < 4; ++i)
            t.Tone((bar * 4 + i) * kBeat, 0.8 * kBeat, Midi(walk[i]), 0.14, Timbre::Soft, 0.01,
                   0.12, 0.0, 0.5);
        t.Drum(bar * 4 * kBeat, 0.3, 110.0, 60.0, 0.1, 0.2);
        t.Drum((bar * 4 + 2) * kBeat, 0.2, 400.0, 300.0, 0.04, 0.9);
    }
    const std::vector<Note> melody = {
        {1, 81},   {0.5, 79}, {0.5, 77}, {1, 76}, {1, 77},   {1.5, 74}, {0.5, 77}, {2, 81},
        {1, 82},   {0.5, 81}, {0.5, 79}, {1, 77}, {1, 79},   {3, 76},   {1, 0},    {1, 81},
        {0.5, 79}, {0.5, 77}, {1, 76},   {1, 77}, {1.5, 74}, {0.5, 79}, {2, 82},   {1, 84},
        {1, 82},   {1, 79},   {1, 76},   {3, 77}, {1, 0}};
    double at = 0.0;
    for (const Note& n : melody) {
        if (n.midi > 0) t.Bell(at * kBeat, Midi(n.midi), 0.16, 0.25 + 0.08 * n.beats);
        at += n.beats;
    }
    return t.Finish(0.5);
}

}  // namespace henna::sdl::scores
