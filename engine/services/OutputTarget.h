// OutputTarget: whether a path the player named may receive a file the game writes.
//
// A developer tool that writes where it is told (--frame-times FILE) must never replace or
// block on something that is not a file: a device (/dev/full), a FIFO, a socket or a folder.
// A missing name, or a regular file (after following links), is fine. Never throws.
#pragma once

#include <filesystem>
#include <string>

namespace henna {

/// True when `file` is missing or a regular file; else false with why in `error`
/// ("... is a folder", "... is a device" ...), naming at most the path's first 80 characters.
[[nodiscard]] bool CheckOutputTarget(const std::filesystem::path& file, std::string& error);

}  // namespace henna
