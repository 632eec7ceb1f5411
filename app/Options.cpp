#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <iostream>

namespace henna::app {

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
    CLI::App cli{
        "Henna: a wedding makeover game. Prepare the bride and the groom, scene by scene."};
    cli.add_flag("--headless", out.headless,
                 "Run without a window, at a fixed 1/60 s step, as fast as possible");
    cli.add_option("--data-dir", out.dataDir,
                   "Folder for the save file and preferences (default: $XDG_DATA_HOME/henna or "
                   "~/.local/share/henna)");
    cli.add_option("--scene", out.scene,
                   "Start in this scene instead of the configured first one (e.g. GirlSpa)");
    double seconds = -1;
    cli.add_option("--seconds", seconds, "Stop after this many seconds of game time and exit 0")
        ->check(CLI::Validator(
            [](std::string& value) -> std::string {
                char* end = nullptr;
                const double v = std::strtod(value.c_str(), &end);
                if (end == value.c_str() || *end != '\0' || !(v > 0) || !std::isfinite(v))
                    return "must be a positive number of seconds, not '" + value + "'";
                return "";
            },
            "SECONDS"));
    std::string level = "info";
    cli.add_option("--log-level", level,
                   "Lowest log level written to standard error: info, warning or error")
        ->check(CLI::IsMember({"info", "warning", "error"}));
    cli.add_option("--assets", out.assetDir,
                   "Assets folder (default: the one the game was built with)")
        ->check(CLI::ExistingDirectory);
    AddDisplayOptions(cli, out.display);
    cli.add_flag("--autoplay", out.autoplay,
                 "Let the player bot play the whole story through pointer input; exit 0 when "
                 "it was played through, 1 when the bot got stuck");
    AddDevToolOptions(cli, out.devTools);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "henna: " << e.what() << "\n(see henna --help)\n";
        return 2;
    }
    if (seconds > 0) out.seconds = seconds;
    if (!ParseLogLevel(level, out.logLevel)) return 2;
    return std::nullopt;
}

}  // namespace henna::app
