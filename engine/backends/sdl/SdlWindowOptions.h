// SdlWindowOptions: how the window is opened, chosen by the program from its command line.
//
// A header of its own, without SDL's, so the program fills it in without building against
// SDL (the window backend lives in a module the program loads when it needs it; SdlModule.h).
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace henna::sdl {

/// How the window is opened.
struct SdlWindowOptions {
    std::string title = "Henna";
    Vec2 size{540, 960};         ///< window size in pixels
    bool vsync = true;           ///< wait for the display between frames
    bool forceSoftware = false;  ///< skip the accelerated renderer
    bool sound = true;           ///< open the audio device (silent when there is none)
    bool diagnostics = false;    ///< show the diagnostics overlay from the start (F3 toggles)
    bool highDensity = false;    ///< draw at the screen's own pixel density (the browser's canvas)
    /// Make the sounds a slice per frame instead of on threads (where there are none).
    bool soundsInSlices = false;
    /// Seconds of each frame given to making sounds, with soundsInSlices.
    double soundSliceSeconds = 0.004;
    /// Open the audio device once the first frame is on the screen, not before: a browser can
    /// take a good part of a second to make its audio context, and plays sound only after the
    /// first tap anyway.
    bool soundAfterFirstFrame = false;
};

}  // namespace henna::sdl
