// Translate: the marker functions every text a player reads goes through.
//
//   t->text = _("You can claim your reward!");
//   t->text = Format(_("Day {0}"), day);
//   t->text = Format(n_("Reward in {0} second", "Reward in {0} seconds", left), left);
//
// tools/i18n/extract.py finds the texts given to _() and n_() as string literals (and the
// comment starting "TRANSLATORS:" right before them) and writes them into po/henna.pot, so a
// text written any other way is never translated. A text kept in a variable, such as a
// level's instruction from its scene file, goes through _() where it is shown, and the
// extractor takes it from the scene files. Texts in file formats (save keys, tags, scene
// names, analytics events, log lines) never go through these.
//
// Numbers are written in Latin digits in every language: they are what Hindi players see
// in games and on prices, and a counter's digits stay the same width.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace henna {

/// `msgid` in the language in use; itself when the catalogue has no translation.
[[nodiscard]] std::string _(std::string_view msgid);
/// The form for `n` of a text with a plural, in the language in use; English's rule when
/// the catalogue has no translation.
[[nodiscard]] std::string n_(std::string_view singular, std::string_view plural, int64_t n);
/// A text with a context: a scene file's text, whose context is its scene and object path.
[[nodiscard]] std::string p_(std::string_view context, std::string_view msgid);

/// `pattern` with "{0}", "{1}" ... replaced by the texts in `args`. A number outside the
/// arguments (a translation's mistake) is left as written, never read past the list.
[[nodiscard]] std::string FormatArgs(std::string_view pattern,
                                     const std::vector<std::string>& args);

/// Format(_("You got {0} {1}!"), 50, unit): numbers in Latin digits, texts as they are.
template <class... Args>
[[nodiscard]] std::string Format(std::string_view pattern, const Args&... args) {
    auto asText = [](const auto& a) -> std::string {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_arithmetic_v<A> && !std::is_same_v<A, bool> &&
                      !std::is_same_v<A, char>)
            return std::to_string(a);
        else
            return std::string(a);
    };
    return FormatArgs(pattern, {asText(args)...});
}

}  // namespace henna
