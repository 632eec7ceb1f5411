// SoundSettings: every audio source follows the player's settings. Music sources (every tune:
// a clip named "..._music" or "music_...") follow `isMusic`; every other source follows
// `isSound`. A source that is off is disabled, which keeps it silent; switched on again, it
// is enabled only if the settings were what disabled it.
//
//   ApplySoundSettings(source);   // as each source wakes (the game installs it as the hook)
//   ApplySoundSettingsToScene();  // again after the settings changed or were loaded
#pragma once

#include <string_view>

#include "engine/media/AudioSource.h"

namespace henna::game {

/// True for a clip that is a tune rather than a sound effect.
[[nodiscard]] bool IsMusicClip(std::string_view clip);
[[nodiscard]] inline bool IsMusicSource(const AudioSource& source) {
    return IsMusicClip(source.clip);
}

/// Switches one source by the settings; a looping tune that plays on awake and comes back on
/// starts again.
void ApplySoundSettings(AudioSource& source);
/// The same for every source of the running world, kept objects included.
void ApplySoundSettingsToScene();

}  // namespace henna::game
