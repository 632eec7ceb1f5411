// SoundScores: the score of every sound the game makes, each written down on a Track
// (SynthTrack.h) and rendered only when its clip is made. The short effects live in
// SoundEffects.cpp, the looping tunes in SoundTunes.cpp; SoundSynth.cpp names them.
#pragma once

#include <cmath>

#include "engine/backends/sdl/SynthTrack.h"

namespace henna::sdl::scores {

/// The pitch of a MIDI note number, in hertz (69: the A at 440 Hz).
inline double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Short effects: a one-shot each.
Track Ding();
Track TaskDone();
Track Coins();
Track Click();
Track Shutter();
Track Select();
Track Purchase();
Track Countdown();
Track Win();
Track Lose();
Track ToolDown();
Track Whoosh();
Track Throw();
Track Hit();
Track Miss();
Track Breach();
Track Catch();
Track Blip();

// Tunes: a loop each, joined without a click.
Track MenuMusic();
Track BandMusic();
Track SpaMusic();
Track MehndiMusic();
Track DressUpMusic();

}  // namespace henna::sdl::scores
