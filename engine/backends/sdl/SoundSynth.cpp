/*
 * Finds the score for a sound's name and renders it into a clip. A name is first turned into its
 * listed form, then looked up in a table of score functions; ClipMaker holds the resulting Track
 * and passes each slice of work to it. SynthesizeSound runs a ClipMaker to the end in one go, so
 * whole and sliced clips come from the same path.
 */
#include "engine/backends/sdl/SoundSynth.h"

#include <limits>
#include <map>
#include <memory>
#include <string>

#include "engine/backends/sdl/SoundScores.h"
#include "engine/backends/sdl/SynthTrack.h"

namespace henna::sdl {
namespace {

// In the order a player first meets them: clips made one after another are then ready about
// when they are needed (the menu's, the spa's, the mehndi's, the dress-up's, the wedding's, the
// guard game's).
struct Maker {
    std::string_view name;
    Track (*make)();
};
// SoundNames copies this order. Names here must be the canonical ones, because lookups replace an
// alias before they search.
constexpr Maker kMakers[] = {{"click", scores::Click},
                             {"select", scores::Select},
                             {"menu_music", scores::MenuMusic},
                             {"ding", scores::Ding},
                             {"task", scores::TaskDone},
                             {"coins", scores::Coins},
                             {"tool_down", scores::ToolDown},
                             {"whoosh", scores::Whoosh},
                             {"spa_music", scores::SpaMusic},
                             {"mehndi_music", scores::MehndiMusic},
                             {"purchase", scores::Purchase},
                             {"dressup_music", scores::DressUpMusic},
                             {"shutter", scores::Shutter},
                             {"band_music", scores::BandMusic},
                             {"countdown", scores::Countdown},
                             {"throw", scores::Throw},
                             {"hit", scores::Hit},
                             {"miss", scores::Miss},
                             {"breach", scores::Breach},
                             {"catch", scores::Catch},
                             {"win", scores::Win},
                             {"lose", scores::Lose}};

// Returns a pointer into the constant table, valid for the whole run, or nullptr for an unlisted
// name.
const Maker* FindMaker(std::string_view name) {
    for (const Maker& maker : kMakers)
        if (maker.name == name) return &maker;
    return nullptr;
}

// Other names the scenes use for the same tunes.
const std::map<std::string, std::string, std::less<>>& Aliases() {
    // std::less<> lets find take a string_view without building a string. Aliases are followed one
    // step only, so each must lead straight to a name in kMakers.
    static const std::map<std::string, std::string, std::less<>> aliases = {
        {"music_menu", "menu_music"},
        {"music_band", "band_music"},
        {"music_spa", "spa_music"},
        {"music_mehndi", "mehndi_music"},
        {"music_dressup", "dressup_music"}};
    return aliases;
}

}  // namespace

const std::vector<std::string>& SoundNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Maker& maker : kMakers)
            out.emplace_back(maker.name);
        return out;
    }();
    return names;
}

std::string CanonicalSoundName(std::string_view name) {
    if (const auto it = Aliases().find(name); it != Aliases().end()) return it->second;
    return std::string(name);
}

bool IsKnownSound(std::string_view name) {
    return FindMaker(CanonicalSoundName(name)) != nullptr;
}

ClipMaker::ClipMaker(std::string_view name) {
    const Maker* maker = FindMaker(CanonicalSoundName(name));
    // Calling the score function only writes the notes down; the samples are computed later, by
    // Make.
    track_ = std::make_unique<Track>(maker ? maker->make() : scores::Blip());
}
// Defined here because destroying the unique_ptr needs the full Track type, which the header only
// declares.
ClipMaker::~ClipMaker() = default;
// A moved-from maker holds no track, so it may only be assigned to or destroyed.
ClipMaker::ClipMaker(ClipMaker&&) noexcept = default;
ClipMaker& ClipMaker::operator=(ClipMaker&&) noexcept = default;

bool ClipMaker::Make(std::size_t samples) {
    return track_->Render(samples);
}

bool ClipMaker::done() const {
    return track_->done();
}

std::size_t ClipMaker::length() const {
    return track_->length();
}

SynthClip ClipMaker::Take() {
    return track_->Take();
}

SynthClip SynthesizeSound(std::string_view name) {
    ClipMaker maker(name);
    // Asks for the largest possible slice, yet still repeats until Make reports the clip whole, as
    // Take requires.
    while (!maker.Make(std::numeric_limits<std::size_t>::max())) {
    }
    return maker.Take();
}

double SoundSeconds(std::string_view name) {
    // Builds the score just to read its length, so each call costs a little but renders no
    // samples.
    return static_cast<double>(ClipMaker(name).length()) / kSampleRate;
}

}  // namespace henna::sdl
