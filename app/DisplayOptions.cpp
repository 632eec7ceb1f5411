/*
 * Ties the display switches to the fields of a DisplayOptions; a switch that is not given leaves
 * its field at the default, so an empty folder means no screenshots.
 */
#include "app/DisplayOptions.h"

#include <CLI/CLI.hpp>

namespace henna::app {

void AddDisplayOptions(CLI::App& cli, DisplayOptions& out) {
    cli.add_option("--screenshots", out.screenshots,
                   "Write DIR/<Scene>.png for every scene once it has settled (3.5 s after it "
                   "loaded with the pointer up, else the last picture before it is left; never "
                   "of a loading panel or ad covering it); drawn offscreen, so it works "
                   "headless and without a display")
        ->type_name("DIR");
    // Flags expect no items, which is how the empty-value checks in Options.cpp tell them from
    // options that take a value.
    cli.add_flag("--software-renderer", out.software,
                 "Draw the window with the software renderer instead of the graphics card");
    cli.add_flag("--mute", out.mute, "Play no sound in the window");
    cli.add_flag("--fps", out.fps,
                 "Show the diagnostics overlay in the window from the start (F3 shows and hides "
                 "it): frame rate, frame times, scene, objects, drawing, renderer, sizes, "
                 "memory; never in screenshots");
}

}  // namespace henna::app
