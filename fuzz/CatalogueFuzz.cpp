// CatalogueFuzz: arbitrary bytes as a compiled translation catalogue (.mo), and as the value of
// its Plural-Forms header. Reading never crashes nor reads outside the bytes, a refusal says
// why in one short line, and a catalogue that reads finds every text it holds and picks a
// plural form within its rule's count for any number.
#include <cstdint>
#include <limits>

#include "engine/i18n/MoCatalog.h"
#include "engine/i18n/PluralRule.h"
#include "fuzz/FuzzTargets.h"

namespace henna::fuzz {
namespace {

constexpr uint64_t kNumbers[] = {0,  1,  2,   3,       5,
                                 11, 21, 101, 1000000, std::numeric_limits<uint64_t>::max()};

std::string RefusalFault(const std::string& what, const std::string& error) {
    if (error.empty()) return what + " was refused without a reason";
    if (error.find('\n') != std::string::npos) return what + "'s reason is more than one line";
    if (error.size() > 400) return what + "'s reason quotes too much: " + error.substr(0, 400);
    return {};
}

std::string RuleFault(const PluralRule& rule) {
    if (rule.count() < 1 || rule.count() > PluralRule::kMaxForms)
        return "a rule of " + std::to_string(rule.count()) + " forms was taken";
    for (uint64_t n : kNumbers) {
        const int form = rule.FormFor(n);
        if (form < 0 || form >= rule.count())
            return "the rule gives form " + std::to_string(form) + " for " + std::to_string(n);
    }
    return {};
}

}  // namespace

std::string CheckCatalogue(std::string_view bytes) {
    // The bytes as a header's rule: the expression parser on its own.
    std::string ruleError;
    if (const auto rule = PluralRule::Parse(bytes, &ruleError)) {
        if (std::string fault = RuleFault(*rule); !fault.empty()) return fault;
    } else if (std::string fault = RefusalFault("the rule", ruleError); !fault.empty()) {
        return fault;
    }

    std::string error;
    const auto catalogue = MoCatalog::Parse(bytes, &error);
    if (!catalogue) return RefusalFault("the catalogue", error);
    if (std::string fault = RuleFault(catalogue->pluralRule()); !fault.empty()) return fault;
    std::string fault;
    std::size_t visited = 0;
    catalogue->ForEach(
        [&](std::string_view context, std::string_view msgid, std::string_view translation) {
            ++visited;
            if (!fault.empty()) return;
            const std::string* found = catalogue->Find(context, msgid);
            if (translation.empty() ? found != nullptr : !found || *found != translation)
                fault = "an entry is not found as it was read";
            for (uint64_t n : kNumbers)
                if (const auto form = catalogue->FindPlural(context, msgid, n);
                    form && form->size() > translation.size())
                    fault = "a plural form is longer than its translation";
        });
    if (!fault.empty()) return fault;
    if (visited != catalogue->size()) return "ForEach does not visit every entry";
    return {};
}

}  // namespace henna::fuzz

HENNA_FUZZ_ENTRY(CheckCatalogue)
