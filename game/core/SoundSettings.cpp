#include "game/core/SoundSettings.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/services/RunReset.h"
#include "engine/world/World.h"
#include "game/core/SaveData.h"

namespace henna::game {

bool IsMusicClip(std::string_view clip) {
    return clip.starts_with("music_") || clip.ends_with("_music");
}

namespace {

// The sources the settings switched off this run. Only these are switched back on: a source
// a scene keeps disabled on purpose (the menu starts its own music) is left to its scene.
struct MutedSources {
    std::set<std::pair<uint32_t, uint32_t>> ids;
    static std::pair<uint32_t, uint32_t> Key(const AudioSource& s) {
        return {s.id().index, s.id().generation};
    }
};

}  // namespace

void ApplySoundSettings(AudioSource& source) {
    const SaveData& save = SaveData::Instance();
    const bool on = IsMusicSource(source) ? save.isMusic : save.isSound;
    MutedSources& muted = RunInstance<MutedSources>();
    if (!on) {
        if (!source.enabled()) return;
        source.SetEnabled(false);  // which stops it
        muted.ids.insert(MutedSources::Key(source));
        return;
    }
    if (muted.ids.erase(MutedSources::Key(source)) == 0 || source.enabled()) return;
    source.SetEnabled(true);
    if (source.playOnAwake && source.loop) source.Play();
}

void ApplySoundSettingsToScene() {
    World* world = World::Current();
    if (!world) return;
    // Copied first: switching a source may run callbacks that add or remove components.
    std::vector<AudioSource*> sources;
    for (Component* c : world->components()) {
        if (auto* source = dynamic_cast<AudioSource*>(c)) sources.push_back(source);
    }
    for (AudioSource* source : sources)
        ApplySoundSettings(*source);
}

}  // namespace henna::game
