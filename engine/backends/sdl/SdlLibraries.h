// SdlLibraries: keeps SDL's picture and font libraries initialised while anyone needs them.
//
// The window backend, the offscreen canvas and the tests each hold one; the libraries are
// shut down when the last holder goes away. No display is needed for pictures and fonts.
#pragma once

#include <string>

namespace henna::sdl {

class SdlLibraries {
  public:
    /// Initialises SDL (no subsystems), SDL_image (PNG) and SDL_ttf on first use.
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    /// False when a library could not start; `error()` says which and why.
    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] const std::string& error() const { return error_; }

  private:
    bool ok_ = false;
    std::string error_;
};

/// Shows `text` in a message box titled `title` (an error), for a game started from the
/// desktop's menu, which has no terminal; does nothing where no box can be shown.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace henna::sdl
