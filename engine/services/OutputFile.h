// OutputFile: may the game write a file of its own (a scene dump, a recording, a screenshot) at
// a path it was given?
//
// Only a new name or a regular file: writing replaces what is there, and a device, FIFO,
// socket or folder at that name is never the player's file to replace (run as root,
// `--dump /dev/full` would otherwise put a plain file in the place of the device).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace henna {

/// Nothing when `file` is free or a regular file (links followed); else why it is refused,
/// such as "it is a device, FIFO or socket, not a file". A name the system cannot look up
/// (a folder that cannot be searched) is refused with the system's reason.
[[nodiscard]] std::optional<std::string> WhyNotAnOutputFile(const std::filesystem::path& file);

}  // namespace henna
