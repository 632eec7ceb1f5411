/*
 * Keeps the table of shipped languages and maps locale names to its entries. EnvironmentLanguages
 * turns environment variables into a wish list, PickLanguage walks such a list in order, and
 * MatchLocale decides for each name. What they return points into the static table, so it stays
 * valid and can be compared by address.
 */
#include "engine/i18n/Languages.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace henna {
namespace {

// Entry 0 must stay the source language, as SourceLanguage returns it by position.
constexpr std::array<LanguageInfo, 5> kLanguages{{
    {"en", "English", "Latn"},
    {"hi", "हिन्दी", "Deva"},
    {"es", "Español", "Latn"},
    {"pt_BR", "Português (Brasil)", "Latn"},
    {"id", "Bahasa Indonesia", "Latn"},
}};

// The cast to unsigned char matters: std::tolower is undefined for negative values other than EOF.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::span<const LanguageInfo> ShippedLanguages() {
    return kLanguages;
}

const LanguageInfo& SourceLanguage() {
    return kLanguages[0];
}

const LanguageInfo* FindLanguage(std::string_view code) {
    for (const LanguageInfo& l : kLanguages)
        if (l.code == code) return &l;
    return nullptr;
}

const LanguageInfo* MatchLocale(std::string_view locale) {
    // "pt_BR.UTF-8@euro" -> "pt_BR"; a web tag's '-' reads as '_'.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string name = Lower(locale);
    for (char& c : name)
        if (c == '-') c = '_';
    const std::string language = name.substr(0, name.find('_'));
    if (language.empty() || language == "c" || language == "posix") return nullptr;
    // Indonesian was "in" before ISO 639 renamed it; some systems still say so.
    if (language == "in") return FindLanguage("id");
    // The exact match goes first, so a regional entry wins over another of the same language.
    for (const LanguageInfo& l : kLanguages)
        if (Lower(l.code) == name) return &l;
    // "pt-PT" has become "pt_pt", which equals no code, but its "pt" is the start of "pt_br".
    for (const LanguageInfo& l : kLanguages) {
        const std::string code = Lower(l.code);
        if (code.substr(0, code.find('_')) == language) return &l;
    }
    return nullptr;
}

const LanguageInfo& PickLanguage(const std::vector<std::string>& preferred) {
    for (const std::string& p : preferred)
        if (const LanguageInfo* l = MatchLocale(p)) return *l;
    return SourceLanguage();
}

std::vector<std::string> EnvironmentLanguages(
    const std::function<std::optional<std::string>(const char*)>& get) {
    std::string locale;
    // A variable set to nothing counts as unset, and the next one is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto value = get(name); value && !value->empty()) {
            locale = *value;
            break;
        }
    }
    std::vector<std::string> wanted;
    // Without its codeset "C.UTF-8" is plain "C", so it also yields an empty list.
    const std::string_view base = std::string_view(locale).substr(0, locale.find('.'));
    if (base.empty() || base == "C" || base == "POSIX") return wanted;
    if (auto list = get("LANGUAGE"); list && !list->empty()) {
        std::size_t at = 0;
        while (at <= list->size()) {
            // With no further colon, end is the list's size and the next at lies past it, which
            // ends the loop. Empty items are dropped: "hi::es" gives "hi" and "es".
            const std::size_t end = std::min(list->find(':', at), list->size());
            if (end > at) wanted.push_back(list->substr(at, end - at));
            at = end + 1;
        }
    }
    wanted.push_back(locale);
    return wanted;
}

}  // namespace henna
