// The command-line options of the display: the window or none, and the screenshots.
#pragma once

#include <filesystem>

namespace CLI {
class App;
}

namespace henna::app {

struct DisplayOptions {
    std::filesystem::path screenshots;  ///< write <Scene>.png here for every scene (empty: off)
    bool software = false;              ///< draw the window with the software renderer
    bool mute = false;                  ///< no sound in the window
    bool fps = false;                   ///< show the diagnostics overlay in the window
};

/// Adds --screenshots, --software-renderer, --mute and --fps to the command line.
void AddDisplayOptions(CLI::App& cli, DisplayOptions& out);

}  // namespace henna::app
