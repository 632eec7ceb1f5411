// PromoListFuzz: arbitrary bytes as the cross-promotion list. Parsing never crashes, a refusal
// says why in one line, and no game it keeps has an identifier that could leave the icon folder.
#include "fuzz/FuzzTargets.h"
#include "game/promo/PromoList.h"

namespace henna::fuzz {

std::string CheckPromoList(std::string_view bytes) {
    const game::PromoListResult list = game::ParsePromoList(bytes);
    if (!list.parsed) {
        if (list.error.empty()) return "refused without a reason";
        if (!list.games.empty()) return "refused, yet it kept games";
    }
    for (const game::PromoEntry& entry : list.games) {
        if (!game::IsSafeBundleId(entry.bundleid))
            return "kept a game whose identifier is not safe: " + entry.bundleid;
    }
    for (const std::string& line : list.warnings) {
        if (line.find('\n') != std::string::npos) return "a warning is more than one line: " + line;
    }
    if (list.error.find('\n') != std::string::npos)
        return "the error is more than one line: " + list.error;
    return {};
}

}  // namespace henna::fuzz

HENNA_FUZZ_ENTRY(CheckPromoList)
