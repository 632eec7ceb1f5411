// SoundSynth: every sound of the game, made in code (no recorded files).
//
// Short effects ("ding", "coins", "click" ...) and four looping tunes ("menu_music", a gentle
// melody; "band_music", a festive wedding band with dhol drums and a reed lead; "spa_music",
// calm pads and bells; "mehndi_music", a dholak groove under a flute; each also answers to
// "music_<name>"). Loops are rendered on a ring, so a note ringing past the end wraps to
// the start and the loop joins without a click. Unknown names get a short default blip.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace henna::sdl {

/// Samples per second of every synthesised clip.
inline constexpr int kSampleRate = 44100;

/// A mono clip, samples in -1..1.
struct SynthClip {
    std::vector<float> samples;
    bool loops = false;  ///< made to repeat seamlessly
    [[nodiscard]] double seconds() const {
        return static_cast<double>(samples.size()) / kSampleRate;
    }
};

/// The names of every sound the game knows (one per sound; see CanonicalSoundName).
[[nodiscard]] const std::vector<std::string>& SoundNames();
/// The name a sound is listed under ("music_spa" -> "spa_music"); other names unchanged.
[[nodiscard]] std::string CanonicalSoundName(std::string_view name);
/// True for a name in SoundNames() or another name of one.
[[nodiscard]] bool IsKnownSound(std::string_view name);
/// The clip for `name`; an unknown name gives the default blip.
[[nodiscard]] SynthClip SynthesizeSound(std::string_view name);

}  // namespace henna::sdl
