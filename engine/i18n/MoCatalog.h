// MoCatalog: the translations of one language, read from a compiled gettext catalogue (.mo).
//
// msgfmt writes the file from a translator's .po file: a header, then a table of original
// texts and a table of their translations. An original may carry a context ("context\4text")
// and a plural ("text\0plural"); a translation of a plural holds its forms one after another,
// split by NULs. The header's Plural-Forms line gives the rule that picks a form. The reader
// checks every offset against the file's size, and that the texts, each written once, fit in
// it together, so a damaged file is refused whole with one message instead of being read past
// its end or copied many times over.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/i18n/PluralRule.h"

namespace henna {

class MoCatalog {
  public:
    /// Reads a catalogue from the bytes of a .mo file; nothing, with `error` saying what is
    /// wrong, when they are not one.
    [[nodiscard]] static std::optional<MoCatalog> Parse(std::string_view bytes,
                                                        std::string* error = nullptr);

    /// The translation of `msgid` (in `context`, empty for none); nullptr when the catalogue
    /// has none, or only an empty one.
    [[nodiscard]] const std::string* Find(std::string_view context, std::string_view msgid) const;
    /// The form of a plural translation for `n`; nullptr when there is none for `singular`.
    [[nodiscard]] std::optional<std::string_view> FindPlural(std::string_view context,
                                                             std::string_view singular,
                                                             uint64_t n) const;

    [[nodiscard]] const PluralRule& pluralRule() const { return plural_; }
    /// The header's Language field ("hi", "pt_BR"), empty when it has none.
    [[nodiscard]] const std::string& language() const { return language_; }
    /// How many texts it translates (the header aside).
    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    /// Calls `visit(context, msgid, translation)` for every entry (a plural's forms NUL-split).
    void ForEach(const std::function<void(std::string_view, std::string_view, std::string_view)>&
                     visit) const;

    /// The largest file we read: real catalogues of this game are a few tens of kilobytes.
    static constexpr std::size_t kMaxBytes = 16u << 20;

  private:
    PluralRule plural_;
    std::string language_;
    // Keyed as the file keys them: "context\4msgid", or the msgid alone.
    std::unordered_map<std::string, std::string> entries_;
};

}  // namespace henna
