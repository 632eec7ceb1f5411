// Languages: the languages the game ships, and which of them a player's system asks for.
//
// English is the language the texts are written in; every other one has a catalogue
// (<locale folder>/<code>/LC_MESSAGES/henna.mo). A system names languages as locales
// ("hi_IN.UTF-8", "pt_BR") or as web language tags ("pt-BR", "es-419"); both are matched to
// the closest shipped language by language first, so Portuguese from Portugal gets the
// Brazilian catalogue rather than English.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace henna {

struct LanguageInfo {
    std::string_view code;     ///< catalogue name and stored setting: "en", "hi", "pt_BR"
    std::string_view ownName;  ///< the language's name in itself: "हिन्दी"
    std::string_view script;   ///< ISO 15924 script its texts are shaped as: "Latn", "Deva"
};

/// Every shipped language, English first, in the order the settings list them.
[[nodiscard]] std::span<const LanguageInfo> ShippedLanguages();
/// The source language of every text.
[[nodiscard]] const LanguageInfo& SourceLanguage();
/// The shipped language with exactly this code, or nullptr.
[[nodiscard]] const LanguageInfo* FindLanguage(std::string_view code);
/// The shipped language a locale name or a language tag means ("hi_IN.UTF-8", "pt-PT",
/// "in" for Indonesian in older systems), or nullptr for one the game does not ship
/// (and for "C" and "POSIX").
[[nodiscard]] const LanguageInfo* MatchLocale(std::string_view locale);
/// The first shipped language of `preferred` (most wanted first), else English.
[[nodiscard]] const LanguageInfo& PickLanguage(const std::vector<std::string>& preferred);

/// The languages the environment asks for, most wanted first, as gettext reads them:
/// LANGUAGE's colon-separated list (only when a locale is set, as gettext ignores it under
/// the C locale), then the first set of LC_ALL, LC_MESSAGES and LANG. `get` reads a variable
/// (nothing when unset); the game passes std::getenv.
[[nodiscard]] std::vector<std::string> EnvironmentLanguages(
    const std::function<std::optional<std::string>(const char*)>& get);

}  // namespace henna
