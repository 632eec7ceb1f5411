#include "game/core/IndentedJsonText.h"

namespace henna::game::json_text_detail {

void AppendQuoted(TextOut& out, std::string_view text) {
    bool plain = true;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') {
            plain = false;
            break;
        }
    }
    if (plain) {
        out.Append('"');
        out.Append(text);
        out.Append('"');
        return;
    }
    // Escapes, non-ASCII and broken UTF-8 are rare in a save file: let the JSON library write
    // those, so its rules (including the U+FFFD replacement) are followed exactly.
    out.Append(ToIndentedText(nlohmann::ordered_json(std::string(text))));
}

}  // namespace henna::game::json_text_detail
