#include "engine/records/Excerpt.h"

namespace henna {

std::string Excerpt(std::string_view text, std::size_t limit) {
    std::size_t keep = text.size();
    if (keep > limit) {
        keep = limit;
        // Back off continuation bytes so the cut falls between characters.
        while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80)
            --keep;
    }
    std::string out(text.substr(0, keep));
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    if (keep < text.size()) out += "...";
    return out;
}

}  // namespace henna
