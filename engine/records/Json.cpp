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

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string* error) {
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::parse_error& e) {
        if (error) {
            // Drop the library's "[json.exception.parse_error.101] " tag: it means nothing
            // to whoever reads the message.
            std::string message = e.what();
            if (auto end = message.find("] ");
                message.starts_with("[json.") && end != std::string::npos) {
                message.erase(0, end + 2);
            }
            *error = message;
        }
        return std::nullopt;
    }
}

}  // namespace henna
