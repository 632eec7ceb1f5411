// SdlModuleLoader: finds the window module (henna-sdl.so) and opens it, once, when a run
// first needs it: a window, screenshots, or a wedding photo drawn headless.
//
// The module lies beside the program in the build folder, and in <prefix>/lib/games/henna of an
// installed game (bin/henna or games/henna). One that is missing, cannot be loaded, or was
// built from other sources (its stamp is not the program's) is refused with one message that
// names the file and what to do. It is never unloaded: what it made (a backend, a photo's
// encoder on a worker) may run until the program ends.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/sdl/SdlModule.h"

namespace henna::app {

/// Where the module of the program at `executable` lies: in <prefix>/lib/games/henna for an
/// installed game, else beside the program.
[[nodiscard]] std::filesystem::path SdlModulePath(const std::filesystem::path& executable,
                                                  bool installed);

/// Opens the module at `path` and makes its object; nullptr with `error` (one sentence naming
/// the file and what to do) when it cannot be used.
[[nodiscard]] std::unique_ptr<sdl::SdlModule> LoadSdlModule(const std::filesystem::path& path,
                                                            bool installed, std::string& error);

/// The running program's module (SdlModulePath of /proc/self/exe).
[[nodiscard]] std::unique_ptr<sdl::SdlModule> LoadRunningSdlModule(std::string& error);

}  // namespace henna::app
