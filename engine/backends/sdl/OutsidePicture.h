// OutsidePicture: whether a picture file from outside the game's art (a wedding photo in the
// player's pictures folder) may be read, judged from its first bytes before it is decoded.
//
// Anything may lie in that folder under a photo's name. A PNG of a few kilobytes can unpack
// to gigabytes of pixels (the menu's thumbnail froze the game for seconds and took gigabytes
// for one of 20000 x 20000), and the decoder would take any other format it knows, too. So
// only a PNG whose header gives at most kMaxOutsidePictureSide pixels a side is read; the
// game's own photos are 1080 x 1920.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace henna::sdl {

/// Wider or taller than this, a picture from outside is not read.
inline constexpr int kMaxOutsidePictureSide = 4096;

/// Why `file` is not read as a picture (not a PNG, too large, unreadable), or nothing when
/// it may be.
[[nodiscard]] std::optional<std::string> WhyOutsidePictureIsNotRead(
    const std::filesystem::path& file);

}  // namespace henna::sdl
