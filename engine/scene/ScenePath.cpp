/*
 * Builds a path's text by recursing to the outermost ancestor first, then appending each place's
 * name or index as the calls return.
 */
#include "engine/scene/ScenePath.h"

#include <charconv>

namespace henna {

void ScenePath::AppendTo(std::string& text) const {
    if (!parent_) {
        text.append(name_);
        return;
    }
    parent_->AppendTo(text);
    text.push_back('/');
    if (!indexed_) {
        text.append(name_);
        return;
    }
    // The largest 64-bit index has 20 digits, so to_chars always has room here.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, index_).ptr;
    text.append(digits, end);
}

std::string ScenePath::Text() const {
    std::string text;
    AppendTo(text);
    return text;
}

}  // namespace henna
