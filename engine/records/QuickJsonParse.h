// QuickParseJson: a direct reader for the JSON the game writes itself (scene files, saves,
// preferences), several times quicker than the library's parser behind ParseJson.
//
// It reads in one pass over the text and builds each object and list once, at its full size,
// so members are never copied as a container grows. It only ever answers for text it is sure
// of: anything it does not take on (a syntax error, a leading byte-order mark, a number beyond
// a double) gives nothing, and ParseJson reads the text with the library,
// which gives the same tree or the library's own message. The tree is the library's: members
// in file order, a repeated name keeps its first place and its last value, integers stay
// integers (signed when negative), other numbers are doubles.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace henna {

/// The tree of `text`, or nothing when the text is not JSON this reader takes on.
[[nodiscard]] std::optional<nlohmann::ordered_json> QuickParseJson(std::string_view text);

}  // namespace henna
