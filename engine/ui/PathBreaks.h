// PathBreaks: where a line of text may break inside a file path.
//
// Text wraps at spaces; a path has none, so a long one would be cut in the middle of a
// folder or file name. A word holding '/' that does not fit gets line breaks after its
// separators instead, as few as fit, so each name stays whole. Other words are left alone.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace henna {

/// `text` with '\n' put after a '/' in each word wider than `wrapWidth`, as `width` measures;
/// unchanged when `wrapWidth` is 0 or less (no wrapping) or nothing needs it.
[[nodiscard]] std::string BreakPathsAtSeparators(const std::string& text, int wrapWidth,
                                                 const std::function<int(std::string_view)>& width);

}  // namespace henna
