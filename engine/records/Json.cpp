#include "engine/records/Json.h"

#include <array>
#include <charconv>
#include <cstdlib>

#include "engine/services/Log.h"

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
    } catch (const nlohmann::ordered_json::exception& e) {
        // Every kind the library throws: a syntax error, but also a number out of range for
        // a double ("1e400") or text that is not UTF-8.
        if (error) {
            // Drop the library's "[json.exception.parse_error.101] " tag: it means nothing
            // to whoever reads the message.
            std::string message = e.what();
            if (auto end = message.find("] ");
                message.starts_with("[json.") && end != std::string::npos) {
                message.erase(0, end + 2);
            }
            // The library quotes the last token whole; a long one would swamp the message.
            constexpr std::string_view lastRead = "last read: '";
            if (auto at = message.find(lastRead); at != std::string::npos) {
                const std::size_t from = at + lastRead.size();
                const std::size_t to = message.rfind('\'');
                if (to != std::string::npos && to >= from) {
                    message = message.substr(0, from) +
                              Excerpt(std::string_view(message).substr(from, to - from)) +
                              message.substr(to);
                }
            }
            // Other kinds quote their token too ("number overflow parsing '...'").
            *error = Excerpt(message, 3 * kMaxQuotedChars);
        }
        return std::nullopt;
    }
}

}  // namespace henna
