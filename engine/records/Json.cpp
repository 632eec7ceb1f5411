/*
 * Turns floats into doubles that print short, and JSON trees into text.
 */
#include "engine/records/Json.h"

#include <cmath>
#include <cstdlib>

#include "engine/records/FloatText.h"

namespace henna {

double records_detail::FloatForJson(float value) {
    // Infinity and NaN skip the text round trip; dump writes them as null.
    if (!std::isfinite(value)) return static_cast<double>(value);
    return std::strtod(FloatText(value).c_str(), nullptr);
}

std::string ToIndentedText(const nlohmann::ordered_json& j) {
    return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace henna
