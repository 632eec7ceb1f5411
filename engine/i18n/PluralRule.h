// PluralRule: which plural form of a translated text goes with a number.
//
// A catalogue's header names its rule the way gettext writes it:
//   Plural-Forms: nplurals=2; plural=(n != 1);
// The expression is C's arithmetic, comparison, logic and ?: on the unsigned number n. We
// evaluate it ourselves (the browser build has no libintl). A rule that cannot be read is
// refused whole, so a catalogue with a broken header falls back to the English rule instead
// of picking forms at random.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace henna {

class PluralRule {
  public:
    /// English's rule: one form for 1, another for every other number.
    PluralRule();
    ~PluralRule();
    PluralRule(const PluralRule&);
    PluralRule& operator=(const PluralRule&);
    PluralRule(PluralRule&&) noexcept;
    PluralRule& operator=(PluralRule&&) noexcept;

    /// Reads "nplurals=N; plural=EXPR;" (the value of a Plural-Forms header line); nothing,
    /// with `error` set, when it is not a rule this reader understands.
    [[nodiscard]] static std::optional<PluralRule> Parse(std::string_view forms,
                                                         std::string* error = nullptr);

    /// How many forms the rule has (1 to kMaxForms).
    [[nodiscard]] int count() const { return count_; }
    /// The form for `n`, 0 to count() - 1; a rule that gives a form past the last gives 0.
    [[nodiscard]] int FormFor(uint64_t n) const;

    /// More forms than any language has; a header asking for more is refused.
    static constexpr int kMaxForms = 6;

    struct Node;

  private:
    int count_ = 2;
    std::shared_ptr<const Node> expression_;  // immutable once parsed, so copies share it
};

}  // namespace henna
