// ProgramOutput: asks a desktop program for one line (xdg-user-dir for the pictures folder).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace henna {

/// The first line `program arguments...` prints (found through PATH, run without a shell, its
/// input from /dev/null), or nothing when it cannot be run, fails, or takes longer than
/// `timeout` (it is then killed). Where programs cannot be started (a browser) always nothing.
[[nodiscard]] std::optional<std::string> FirstLineOf(const std::string& program,
                                                     const std::vector<std::string>& arguments,
                                                     std::chrono::milliseconds timeout);

}  // namespace henna
