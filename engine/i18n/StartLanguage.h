// StartLanguage: which language the game starts in.
//
// `--lang` for this run, else the one the player chose in the settings (the preference
// "Language"), else the first shipped one the system asks for, else English. A stored choice
// the game does not know is passed over with a warning; a catalogue that cannot be read
// leaves the game in English with one error, and it plays on.
#pragma once

#include <string>
#include <vector>

#include "engine/i18n/Languages.h"

namespace henna {

/// The language to start in; `commandLine` is --lang's code (empty when not given), the
/// stored choice is read from the preference store, `system` is SystemLanguages().
[[nodiscard]] const LanguageInfo& ChooseStartLanguage(const std::string& commandLine,
                                                      const std::vector<std::string>& system);
/// Chooses (from the preference store and SystemLanguages()) and switches to it.
void UseStartLanguage(const std::string& commandLine);

}  // namespace henna
