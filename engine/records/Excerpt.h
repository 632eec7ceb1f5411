// Excerpt: a piece of outside text (a file's token, a command-line value) as a message quotes it.
//
//   Log::Error("Scene '" + Excerpt(name) + "' could not be loaded");   // at most 80 bytes
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace henna {

/// Longest piece of outside text (a file's token, a command-line value) a message quotes.
inline constexpr std::size_t kMaxQuotedChars = 80;

/// `text` as a message quotes it: whole when short, else its first `limit` bytes (never
/// cutting a UTF-8 character) and "...". Line breaks become spaces, so a message stays one
/// line.
[[nodiscard]] std::string Excerpt(std::string_view text, std::size_t limit = kMaxQuotedChars);

}  // namespace henna
