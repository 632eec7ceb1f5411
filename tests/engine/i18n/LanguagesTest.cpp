/*
 * Checks how the languages a player prefers are turned into one that is shipped. One function maps
 * a single locale or web tag to a language or to null, a second goes through a list of such tags
 * and falls back to English, and a third builds an ordered list from environment variables. The
 * tests call each on its own, with fixed inputs and expected results.
 */
#include "engine/i18n/Languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace henna {
namespace {

TEST(Languages, LocalesAndWebTagsFindTheClosestShippedLanguage) {
    struct Case {
        const char* locale;
        const char* expected;  // nullptr: none shipped
    };
    // Letter case and the separator do not matter, and a region that is not shipped still finds
    // its language: pt_PT@euro gives pt_BR. The code "in" is the older one for Indonesian, now id.
    // A tag without a language part, such as _BR, finds nothing.
    const Case cases[] = {
        {"hi_IN.UTF-8", "hi"},    {"hi", "hi"},
        {"es_MX.UTF-8", "es"},    {"es-419", "es"},
        {"pt_BR.UTF-8", "pt_BR"}, {"pt-BR", "pt_BR"},
        {"pt_PT@euro", "pt_BR"},  {"id_ID.UTF-8", "id"},
        {"in_ID", "id"},          {"en_GB.UTF-8", "en"},
        {"EN-us", "en"},          {"fr_FR.UTF-8", nullptr},
        {"C", nullptr},           {"POSIX", nullptr},
        {"C.UTF-8", nullptr},     {"", nullptr},
        {"_BR", nullptr},
    };
    for (const Case& c : cases) {
        const LanguageInfo* found = MatchLocale(c.locale);
        const std::string_view code = found ? found->code : "(none)";
        EXPECT_EQ(code, c.expected ? c.expected : "(none)") << c.locale;
    }
}

TEST(Languages, TheFirstShippedPreferenceWins) {
    EXPECT_EQ(PickLanguage({"fr-FR", "hi-IN", "en"}).code, "hi");
    EXPECT_EQ(PickLanguage({"en-US", "hi-IN"}).code, "en");
    EXPECT_EQ(PickLanguage({"de", "ja"}).code, "en");
    EXPECT_EQ(PickLanguage({}).code, "en");
}

// gettext's order: LANGUAGE's list first, but only under a real locale; then LC_ALL, else
// LC_MESSAGES, else LANG.
TEST(Languages, TheEnvironmentIsReadAsGettextReadsIt) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        Env env;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"nothing set", {}, {}},
        {"LANG alone", {{"LANG", "hi_IN.UTF-8"}}, {"hi_IN.UTF-8"}},
        {"LC_MESSAGES over LANG",
         {{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "id_ID.UTF-8"}},
         {"id_ID.UTF-8"}},
        {"LC_ALL over both",
         {{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "id_ID.UTF-8"}, {"LC_ALL", "pt_BR.UTF-8"}},
         {"pt_BR.UTF-8"}},
        {"LANGUAGE's list before the locale",
         {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:hi::es"}},
         {"fr", "hi", "es", "en_US.UTF-8"}},
        {"LANGUAGE ignored under C", {{"LANG", "C"}, {"LANGUAGE", "hi"}}, {}},
        {"LANGUAGE ignored without a locale", {{"LANGUAGE", "hi"}}, {}},
        {"an empty LC_ALL does not count",
         {{"LC_ALL", ""}, {"LANG", "es_AR.UTF-8"}},
         {"es_AR.UTF-8"}},
    };
    for (const Case& c : cases) {
        // The lookup reads the case's own map, so the real environment plays no part. An unset
        // name gives nullopt, while one set to nothing gives an empty string, as in the LC_ALL
        // case.
        const auto got = EnvironmentLanguages([&](const char* name) -> std::optional<std::string> {
            const auto it = c.env.find(name);
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        });
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace henna
