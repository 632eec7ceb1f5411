/*
 * Tries the sources of a language from the most explicit to the least and switches the game to the
 * first one that matches. UseStartLanguage asks ChooseStartLanguage for the decision, then makes
 * the switch and logs the outcome.
 */
#include "engine/i18n/StartLanguage.h"

#include "engine/i18n/Language.h"
#include "engine/i18n/SystemLanguages.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"

namespace henna {

const LanguageInfo& ChooseStartLanguage(const std::string& commandLine,
                                        const std::vector<std::string>& system) {
    // A code that matches nothing falls through without a warning, and the stored choice is tried
    // next.
    if (!commandLine.empty())
        if (const LanguageInfo* l = MatchLocale(commandLine)) return *l;
    // A key holding something other than a text lands in the second branch; a missing key passes
    // both silently.
    if (const auto stored = Prefs::FindString(Language::kPrefKey)) {
        if (const LanguageInfo* l = FindLanguage(*stored)) return *l;
        Log::Warning("The stored language \"" + Excerpt(*stored) +
                     "\" is not one of the game's; using the system's");
    } else if (Prefs::HasKey(Language::kPrefKey)) {
        // A file edited by hand may hold a number or a list there.
        Log::Warning(
            "The stored language is not a text, so not one of the game's; using the "
            "system's");
    }
    return PickLanguage(system);
}

void UseStartLanguage(const std::string& commandLine) {
    const LanguageInfo& language = ChooseStartLanguage(commandLine, SystemLanguages());
    std::string error;
    if (!Language::Use(language.code, &error)) {
        Log::Error("The " + std::string(language.ownName) +
                   " texts cannot be read, so the game speaks English: " + error);
        return;
    }
    Log::Info("Language: " + std::string(language.code));
}

}  // namespace henna
