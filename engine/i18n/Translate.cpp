/*
 * Looks texts up in the catalogue in use and fills numbered placeholders. The lookups fall back to
 * the caller's own text when there is no catalogue or it lacks the entry, so callers need no check
 * of their own.
 */
#include "engine/i18n/Translate.h"

#include <cctype>

#include "engine/i18n/Language.h"

namespace henna {

std::string _(std::string_view msgid) {
    return p_({}, msgid);
}

std::string p_(std::string_view context, std::string_view msgid) {
    if (const MoCatalog* catalogue = Language::Catalogue())
        if (const std::string* found = catalogue->Find(context, msgid)) return *found;
    return std::string(msgid);
}

// The sign is dropped in unsigned arithmetic, so even the lowest int64_t has a defined count,
// 2^63.
std::string n_(std::string_view singular, std::string_view plural, int64_t n) {
    // Plural rules take the number without its sign: "-1 coins" is not a thing we show.
    const uint64_t count = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    if (const MoCatalog* catalogue = Language::Catalogue())
        if (auto found = catalogue->FindPlural({}, singular, count)) return std::string(*found);
    return std::string(count == 1 ? singular : plural);
}

std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            bool digits = false;
            // Up to three digits: no pattern has a thousand arguments.
            while (j < pattern.size() && j - i <= 3 &&
                   std::isdigit(static_cast<unsigned char>(pattern[j]))) {
                index = index * 10 + static_cast<std::size_t>(pattern[j] - '0');
                digits = true;
                ++j;
            }
            // What fails here, such as "{}", "{12" or "{2}" with two arguments, is copied as plain
            // text from its brace on.
            if (digits && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
                // The scan goes on behind the placeholder, so braces inside an argument are not
                // expanded.
                out += args[index];
                i = j + 1;
                continue;
            }
        }
        out += pattern[i++];
    }
    return out;
}

}  // namespace henna
