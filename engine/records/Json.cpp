#include "engine/records/Json.h"

#include <array>
#include <charconv>
#include <cstdlib>

namespace henna {

double records_detail::FloatForJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    std::array<char, 32> buffer{};
    // The last byte stays zero, ending the text for strtod.
    std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, value);
    return std::strtod(buffer.data(), nullptr);
}

std::string ToIndentedText(const nlohmann::ordered_json& j) {
    return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace henna
