// The command line of `henna`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/DevToolOptions.h"
#include "app/DisplayOptions.h"
#include "engine/services/Log.h"

namespace henna::app {

struct Options {
    bool headless = false;
    std::filesystem::path dataDir;  ///< empty: the default data folder
    std::string scene;              ///< empty: the configured first scene
    std::optional<double> seconds;  ///< stop after this much game time
    LogLevel logLevel = LogLevel::Info;
    std::filesystem::path assetDir;  ///< empty: the built-in assets folder
    bool autoplay = false;           ///< the player bot plays (app/autoplay)
    std::string autoplayRoute;       ///< "story" or "levels" (the mini-game)
    std::filesystem::path photos;    ///< empty: wedding photos go to <pictures>/Henna
    std::string language;            ///< --lang: a shipped language's code; empty: chosen
    DisplayOptions display;          ///< --screenshots, --software-renderer, --mute
    DevToolOptions devTools;         ///< --dump, --record, --replay, --seed
};

/// Parses the command line. Returns the exit code to leave with (0 for --help, 2 for a bad
/// option, with one message printed) or nothing to go on.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

}  // namespace henna::app
