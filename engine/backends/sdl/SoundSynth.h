// SoundSynth: every sound of the game, made in code (no recorded files).
//
// Short effects ("ding", "coins", "click" ...) and four looping tunes ("menu_music", a gentle
// melody; "band_music", a festive wedding band with dhol drums and a reed lead; "spa_music",
// calm pads and bells; "mehndi_music", a dholak groove under a flute; each also answers to
// "music_<name>"). Loops are rendered on a ring, so a note ringing past the end wraps to
// the start and the loop joins without a click. Unknown names get a short default blip.
//
// A clip can be made whole (SynthesizeSound) or a slice at a time (ClipMaker), so a frame can
// give sound a few milliseconds and go on; both make the same clip, sample for sample.
#pragma once

#include <cstddef>
#include <memory>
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

class Track;

/// The names of every sound the game knows (one per sound; see CanonicalSoundName), in the
/// order a player first meets them.
[[nodiscard]] const std::vector<std::string>& SoundNames();
/// The name a sound is listed under ("music_spa" -> "spa_music"); other names unchanged.
[[nodiscard]] std::string CanonicalSoundName(std::string_view name);
/// True for a name in SoundNames() or another name of one.
[[nodiscard]] bool IsKnownSound(std::string_view name);
/// The clip for `name`; an unknown name gives the default blip.
[[nodiscard]] SynthClip SynthesizeSound(std::string_view name);
/// Seconds the clip for `name` lasts, found without making it.
[[nodiscard]] double SoundSeconds(std::string_view name);

/// Makes the clip for one name a slice at a time:
///
///   ClipMaker maker("spa_music");
///   while (!maker.Make(4096)) { /* the rest of the frame, then the next one */ }
///   SynthClip clip = maker.Take();
class ClipMaker {
  public:
    /// Writes down the score of `name` (an unknown name: the blip); nothing is made yet.
    explicit ClipMaker(std::string_view name);
    ~ClipMaker();
    ClipMaker(ClipMaker&&) noexcept;
    ClipMaker& operator=(ClipMaker&&) noexcept;

    /// Does about `samples` samples' worth of work (at least one step); true once the clip is
    /// whole. The work of one call grows with `samples`, never with the clip's length.
    bool Make(std::size_t samples);
    [[nodiscard]] bool done() const;
    /// Samples in the clip, known before any is made.
    [[nodiscard]] std::size_t length() const;
    /// The finished clip; once, after Make returned true.
    [[nodiscard]] SynthClip Take();

  private:
    std::unique_ptr<Track> track_;
};

}  // namespace henna::sdl
