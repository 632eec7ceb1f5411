/*
 * Ties the developer-tool switches to the fields of a DevToolOptions, which the parser fills while
 * it runs. The paths are only stored at this stage; DevTools checks and opens the files later.
 * Combinations that cannot work together are refused by the parser itself, so DevTools needs no
 * test for them. The seed alone is checked and converted by hand, which lets it cover the full
 * unsigned 64-bit range.
 */
#include "app/DevToolOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <string>

#include "engine/services/Log.h"
#include "engine/services/Random.h"

namespace henna::app {

// The options keep references into `out`, so it must stay at the same address until the parse is
// over.
void AddDevToolOptions(CLI::App& cli, DevToolOptions& out) {
    cli.add_option("--dump", out.dump,
                   "When the run stops (end of --seconds or of a replay, quit, bot finished), "
                   "write the current scene as JSON to FILE: every object with its path, tag, "
                   "active flags, screen rectangle and components")
        ->type_name("FILE");
    auto* record = cli.add_option("--record", out.record,
                                  "Record every pointer press, drag and release (window or bot) "
                                  "and every key the game reads "
                                  "to FILE, one line per event, with the start scene and seed on "
                                  "the first line; runs at the fixed 1/60 s step")
                       ->type_name("FILE");
    auto* replay = cli.add_option("--replay", out.replay,
                                  "Feed the input recorded in FILE back at the same frames, at "
                                  "the fixed 1/60 s step, in place of live input; start scene and "
                                  "seed come from the file unless --scene or --seed is given. A "
                                  "malformed file, or a frame past 60000000 (about 11 days), "
                                  "stops the run with exit code 2")
                       ->type_name("FILE");
    // One call is enough: the parser refuses the pair in either order on the command line.
    record->excludes(replay);
    cli.add_option("--frame-times", out.frameTimes,
                   "Write one line per frame to FILE: frame number, scene and the frame's work "
                   "time in microseconds (without the wait for the display), and at the end the "
                   "count, median, 99th percentile and maximum")
        ->type_name("FILE");
    // The bot plays live; a replay already holds every press.
    if (CLI::Option* autoplay = cli.get_option_no_throw("--autoplay")) replay->excludes(autoplay);
    cli.add_option_function<std::string>(
           "--seed",
           [&out](const std::string& text) {
               // The check below runs before this callback, so the text is known to be a whole
               // number and the result of from_chars need not be tested. Without --seed the
               // callback does not run and `seed` stays empty, which lets the replay's seed count.
               uint64_t v = 0;
               std::from_chars(text.data(), text.data() + text.size(), v);
               out.seed = v;
           },
           "Seed of everything random in the game (default " +
               std::to_string(Random::kDefaultSeed) + ", or the replay's)")
        ->type_name("N")
        ->check(CLI::Validator(
            [](std::string& value) -> std::string {
                uint64_t v = 0;
                auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
                // Each test catches a different mistake: "-1" sets `ec`, because an unsigned parse
                // takes no minus sign; 18446744073709551616 sets it as out of range; "12x" parses
                // as 12 but leaves `end` before the x.
                if (value.empty() || ec != std::errc{} || end != value.data() + value.size())
                    return "must be a whole number from 0 to 18446744073709551615, not '" +
                           Excerpt(value) + "'";
                return "";
            },
            ""));
}

}  // namespace henna::app
