// The command-line options of the developer tools: scene dump, input recording and replay,
// the frame-time record, and the seed of everything random.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace CLI {
class App;
}

namespace henna::app {

struct DevToolOptions {
    std::filesystem::path dump;        ///< write the scene as JSON here when the run stops
    std::filesystem::path record;      ///< record the pointer input here
    std::filesystem::path replay;      ///< feed the pointer input recorded here
    std::filesystem::path frameTimes;  ///< write each frame's work time here
    std::optional<uint64_t> seed;      ///< empty: the replay's seed, else the default one
};

/// Adds --dump, --record, --replay, --frame-times and --seed to the command line.
void AddDevToolOptions(CLI::App& cli, DevToolOptions& out);

}  // namespace henna::app
