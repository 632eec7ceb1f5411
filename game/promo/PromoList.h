// PromoList: reads the cross-promotion list (XML text shipped with the game) into games.
//
//   PromoListResult list = ParsePromoList(xmlText);
//   for (const PromoEntry& game : list.games) ...;     // in the order of the file
//   for (const std::string& w : list.warnings) Log::Warning(w);
//
// The document's last top-level element is the list; each element child of it is one game
// with `name`, `bundleid` and `appid` children. A game's `bundleid` becomes part of a
// resource path, so an entry whose identifier is not a plain store identifier is skipped
// with a warning instead of being allowed to point anywhere else. Pure: no files, no log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace henna::game {

/// One promoted game as the list holds it.
struct PromoEntry {
    std::string name;      ///< display name
    std::string bundleid;  ///< store identifier; always passes IsSafeBundleId
    std::string appid;     ///< second identifier; kept, not used
};

struct PromoListResult {
    bool parsed = false;                ///< the text was a well-formed document with a list
    std::string error;                  ///< why not, when not parsed
    std::vector<PromoEntry> games;      ///< the usable games, in file order
    std::vector<std::string> warnings;  ///< one line per skipped entry
};

/// True for a non-empty identifier of ASCII letters, digits, '.', '_' and '-' holding no "..".
[[nodiscard]] bool IsSafeBundleId(std::string_view id) noexcept;

/// Parses the list from `xml` (any bytes; never throws, never reads past `xml`).
[[nodiscard]] PromoListResult ParsePromoList(std::string_view xml);

}  // namespace henna::game
