/*
 * Turns the command line into an Options, or into the exit code to leave with. All options are
 * declared first, since the check for empty arguments looks them up by name before the parse. The
 * parse then runs the checks of the single options, and what it stored is looked over once more
 * for empty values. Last come the steps that need the parsed values: the data folder, the time
 * limit and the log level. Errors go to standard error as one message, with long input cut to an
 * excerpt.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "engine/core/RunLimits.h"

#include "engine/i18n/Languages.h"

namespace henna::app {
namespace {

// An empty value is never what the player meant: `--data-dir ''` would fall back to the real
// save folder, `--scene ''` to the first scene. Checked over every option that takes a value,
// so options added later get the same rule.
std::string EmptyValueMessage(const CLI::Option& option) {
    return option.get_name() + " needs a value, not an empty text";
}

// Before parsing, so the one message is the same whatever checks an option has of its own.
std::optional<std::string> RefuseEmptyArguments(const CLI::App& cli, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // After a bare "--" the parser reads everything as plain arguments, so no option can
        // follow.
        if (arg == "--") break;
        if (!arg.starts_with("--")) continue;
        // Both spellings are covered. In "--scene=" the sign is at 7 and the size is 8, so nothing
        // follows it. In "--scene ''" there is no sign, find gives npos, substr keeps the whole
        // name, and the next argument starts with its end mark.
        const std::size_t eq = arg.find('=');
        const std::string name(arg.substr(0, eq));
        const CLI::Option* option = cli.get_option_no_throw(name);
        // Unknown names are left for the parser to report; flags have no value that could be
        // empty.
        if (!option || option->get_items_expected_max() == 0) continue;
        if (eq != std::string_view::npos) {
            if (eq + 1 == arg.size()) return EmptyValueMessage(*option);
        } else if (i + 1 < argc && argv[i + 1][0] == '\0') {
            return EmptyValueMessage(*option);
        }
    }
    return std::nullopt;
}

// Call this only after a successful parse. It reads the stored results, so it does not depend on
// how a value was spelled on the command line.
std::optional<std::string> RefuseEmptyValues(const CLI::App& cli) {
    for (const CLI::Option* option : cli.get_options()) {
        if (option->get_items_expected_max() == 0 || option->count() == 0) continue;  // a flag
        // A value that may be left out (bare --autoplay) reads as empty; an empty text given
        // outright was refused before the parse.
        if (option->get_expected_min() == 0) continue;
        for (const std::string& value : option->results()) {
            if (value.empty()) return EmptyValueMessage(*option);
        }
    }
    return std::nullopt;
}

// The parser quotes what it was given whole: each argument longer than a message may quote
// (or its value after '=') is replaced by its excerpt, then the whole is kept short.
std::string ClipMessage(std::string message, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        for (std::string_view part :
             {arg, arg.substr(arg.find('=') == std::string_view::npos ? arg.size()
                                                                      : arg.find('=') + 1)}) {
            // An argument without '=' has an empty second part. It is skipped here too, which
            // matters because an empty text would be found at every position of the message.
            if (part.size() <= kMaxQuotedChars) continue;
            const std::string shown = Excerpt(part);
            // The search goes on behind the excerpt just put in, so replaced text is not searched
            // again.
            for (std::size_t at = message.find(part); at != std::string::npos;
                 at = message.find(part, at + shown.size()))
                message.replace(at, part.size(), shown);
        }
    }
    // Many short arguments can still add up to a long message, so the total is capped as well.
    return Excerpt(message, 3 * kMaxQuotedChars);
}

// One of a few words; the message quotes at most the start of what was given.
CLI::Validator OneOf(std::vector<std::string> words) {
    // The list is built once, and the validator keeps its own copies because it is used long after
    // this function has returned.
    std::string list;
    for (const std::string& w : words)
        list += (list.empty() ? "" : ", ") + w;
    return CLI::Validator(
        [words, list](std::string& value) -> std::string {
            // The match is exact: "Info" is refused where "info" is allowed.
            for (const std::string& w : words)
                if (value == w) return "";
            return "must be one of " + list + ", not '" + Excerpt(value) + "'";
        },
        "");
}

CLI::Validator AFolder() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            // With an error code the test does not throw; a path that is missing or cannot be
            // looked at simply counts as no folder.
            std::error_code ec;
            if (std::filesystem::is_directory(value, ec)) return "";
            return "'" + Excerpt(value) + "' is not a folder";
        },
        "DIR");
}

}  // namespace

// When an exit code is returned, `out` may already be partly filled, so the caller must not use
// it.
std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
    CLI::App cli{
        "Henna: a wedding makeover game. Prepare the bride and the groom, scene by scene."};
    cli.footer(
        "Exit codes: 0 the run ended well, 1 it could not go on (no display, the bot got stuck), "
        "2 a bad option or value, 3 another copy of the game is running with the data folder.");
    cli.add_flag("--headless", out.headless,
                 "Run without a window, at a fixed 1/60 s step, as fast as possible");
    cli.add_option("--data-dir", out.dataDir,
                   "Folder for the save file and preferences (default: $XDG_DATA_HOME/henna or "
                   "~/.local/share/henna)");
    cli.add_option("--scene", out.scene,
                   "Start in this scene instead of the configured first one (e.g. GirlSpa)");
    // The -1 stands for "not given". It cannot clash with a real value, because the check below
    // lets only positive numbers through.
    double seconds = -1;
    cli.add_option("--seconds", seconds,
                   "Stop after this many seconds of game time and exit 0 (at most 1000000, "
                   "about 11 days)")
        ->check(CLI::Validator(
            [](std::string& value) -> std::string {
                char* end = nullptr;
                const double v = std::strtod(value.c_str(), &end);
                // The comparisons are negated so that "nan", which strtod accepts, fails too: no
                // comparison with it is true. "inf" fails the upper limit, and "10s" is refused
                // because `end` stops at the s.
                if (end == value.c_str() || *end != '\0' || !(v > 0) || !(v <= kMaxRunSeconds))
                    return "must be a positive number of seconds up to 1000000, not '" +
                           Excerpt(value) + "'";
                return "";
            },
            "SECONDS"));
    std::string level = "info";
    cli.add_option("--log-level", level,
                   "Lowest log level written to standard error: info, warning or error")
        ->check(OneOf({"info", "warning", "error"}));
    cli.add_option(
           "--assets", out.assetDir,
           "Assets folder (default: share/games/henna/assets of an installed henna, else the one "
           "the game was built with)")
        ->check(AFolder());
    cli.add_option("--photos", out.photos,
                   "Folder for wedding photos (default: the XDG pictures folder, else "
                   "~/Pictures, then Henna)")
        ->type_name("DIR");
    std::string codes;
    for (const LanguageInfo& l : ShippedLanguages())
        codes += (codes.empty() ? "" : ", ") + std::string(l.code);
    cli.add_option("--lang", out.language,
                   "Play in this language: " + codes +
                       " (default: the one chosen in the settings, else the system's from "
                       "LANGUAGE, LC_ALL, LC_MESSAGES or LANG, else English)")
        ->type_name("CODE")
        ->check(CLI::Validator(
            [codes](std::string& value) -> std::string {
                const LanguageInfo* l = MatchLocale(value);
                if (!l)
                    return "'" + Excerpt(value) + "' is not one of the game's languages: " + codes;
                value = std::string(l->code);
                return "";
            },
            "CODE"));
    AddDisplayOptions(cli, out.display);
    cli.add_option("--autoplay", out.autoplayRoute,
                   "Let the player bot play through pointer input: the whole story (bare, or "
                   "'story'), or 'levels': every level of the Wedding Guard mini-game in order; "
                   "exit 0 when it was played through, 1 when the bot got stuck")
        ->expected(0, 1)
        ->type_name("[ROUTE]")
        ->check(OneOf({"story", "levels"}));
    // This must come after --autoplay is added: the function looks that option up by name to make
    // --replay exclude it, and skips the exclusion when it finds none.
    AddDevToolOptions(cli, out.devTools);
    // The one place the version is written is the build's project version.
    cli.set_version_flag("--version", std::string("henna ") + HENNA_VERSION,
                         "Print the version and exit");
    // All options must be declared by now, as a name not yet known would be passed over.
    if (auto bad = RefuseEmptyArguments(cli, argc, argv)) {
        std::cerr << "henna: " << *bad << "\n(see henna --help)\n";
        return 2;
    }
    // Help and version arrive as exceptions too. Both derive from ParseError, so their handlers
    // must stand before the general one, or --help would end as an error with code 2.
    try {
        cli.parse(argc, argv);
        // The count tells a bare --autoplay from none at all; the route is empty in both cases. A
        // bare one then gets the route "story".
        out.autoplay = cli.count("--autoplay") > 0;
        if (out.autoplay && out.autoplayRoute.empty()) out.autoplayRoute = "story";
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::CallForVersion& version) {
        std::cout << version.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        // The parser quotes what it was given whole; a huge argument would swamp the message.
        std::cerr << "henna: " << ClipMessage(e.what(), argc, argv) << "\n(see henna --help)\n";
        return 2;
    }
    if (auto bad = RefuseEmptyValues(cli)) {
        std::cerr << "henna: " << *bad << "\n(see henna --help)\n";
        return 2;
    }
    if (!out.dataDir.empty()) {
        std::error_code ec;
        // A folder that does not exist yet is accepted; only an existing path of another kind,
        // such as a plain file, is refused.
        if (std::filesystem::exists(out.dataDir, ec) &&
            !std::filesystem::is_directory(out.dataDir, ec)) {
            std::cerr << "henna: --data-dir: " << Excerpt(out.dataDir.string())
                      << " is not a folder\n(see henna --help)\n";
            return 2;
        }
    }
    // Left empty without --seconds, which DevTools reads as leave to let a replay decide the
    // length.
    if (seconds > 0) out.seconds = seconds;
    if (!ParseLogLevel(level, out.logLevel)) return 2;
    return std::nullopt;
}

}  // namespace henna::app
