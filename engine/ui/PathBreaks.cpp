#include "engine/ui/PathBreaks.h"

#include <vector>

namespace henna {
namespace {

// "a/b/c.png" -> "a/", "b/", "c.png": each piece ends at a separator but the last.
std::vector<std::string_view> Pieces(std::string_view word) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t slash = word.find('/'); slash != std::string_view::npos;
         slash = word.find('/', slash + 1)) {
        pieces.push_back(word.substr(start, slash + 1 - start));
        start = slash + 1;
    }
    if (start < word.size()) pieces.push_back(word.substr(start));
    return pieces;
}

}  // namespace

std::string BreakPathsAtSeparators(const std::string& text, int wrapWidth,
                                   const std::function<int(std::string_view)>& width) {
    if (wrapWidth <= 0 || text.find('/') == std::string::npos) return text;
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of(" \n", pos);
        const std::string_view word =
            std::string_view(text).substr(pos, end == std::string::npos ? end : end - pos);
        if (word.find('/') == std::string_view::npos || width(word) <= wrapWidth) {
            out += word;
        } else {
            // The first piece may share the line with the words before it when they leave room.
            const std::size_t lineStart = out.rfind('\n');
            std::string line = out.substr(lineStart == std::string::npos ? 0 : lineStart + 1);
            std::string current;
            for (std::string_view piece : Pieces(word)) {
                const std::string candidate = current + std::string(piece);
                if (current.empty()) {
                    // Too little room left: the wrapping puts the path on a line of its own.
                    if (width(line + candidate) > wrapWidth) line.clear();
                    current = candidate;
                } else if (width(line + candidate) > wrapWidth) {
                    out += current;
                    out += '\n';
                    line.clear();
                    current = std::string(piece);
                } else {
                    current = candidate;
                }
            }
            out += current;
        }
        if (end == std::string::npos) break;
        out += text[end];
        pos = end + 1;
    }
    return out;
}

}  // namespace henna
