// SdlModule: everything the program asks of the window backend, across one small seam.
//
// The desktop game does not link SDL and its picture, font and sound libraries: a headless
// run uses none of them, and mapping and binding them would be most of its start. The window
// backend is built into a module of its own (henna-sdl.so) that the program opens when a run
// needs it: a window, screenshots, or a wedding photo drawn headless. The module exports one
// factory with C linkage; what it returns is this interface, built from the same engine headers
// as the program, and it calls the engine in the program (which exports its symbols for it).
// The browser build has no modules: its program links the backend and uses it directly.
//
// The stamp guards the seam: a module built for another version of the game, or for another
// shape of this seam (an older install left behind), is refused instead of running with types
// that no longer match. The build folder always builds the two together.
//
//   if (std::string(henna_sdl_module_stamp()) != kSdlModuleStamp) ...   // refuse it
//   std::unique_ptr<SdlModule> sdl(henna_sdl_module_create());
//   if (!sdl->Start(error)) ...                  // SDL, SDL_image or SDL_ttf could not start
//   auto backend = sdl->OpenWindow(world, options, error);
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/Backend.h"
#include "engine/backends/sdl/SdlWindowOptions.h"
#include "engine/world/ScenePicture.h"

namespace henna::sdl {

/// What a module built from these sources calls itself; the program accepts only its own.
/// The number at the end is raised whenever the seam changes shape (this interface, or what
/// it hands over), so a module of the same version but an older seam is refused too.
inline constexpr const char* kSdlModuleStamp = "henna " HENNA_VERSION " window module 1";

/// The module's file name, found beside the program in the build folder and in
/// <prefix>/lib/games/henna of an installed game.
inline constexpr const char* kSdlModuleFileName = "henna-sdl.so";

class SdlModule {
  public:
    virtual ~SdlModule() = default;

    /// Starts SDL (no subsystems), SDL_image and SDL_ttf. False with `error` when one cannot
    /// start; nothing else may be asked then but ShowErrorBox. The pictures and fonts are
    /// read from the world's assets when first needed.
    virtual bool Start(std::string& error) = 0;

    /// Opens the window for `world`; nullptr with `error` when no display can be used. The
    /// backend must be gone before the module.
    virtual std::unique_ptr<Backend> OpenWindow(World& world, const SdlWindowOptions& options,
                                                std::string& error) = 0;

    /// The screenshots of every scene into `folder` (ScreenshotWriter.h): false with `error`
    /// when the folder cannot be used.
    virtual bool StartScreenshots(const World& world, const std::filesystem::path& folder,
                                  std::string& error) = 0;
    /// After every frame, while screenshots are taken.
    virtual void ScreenshotAfterFrame(World& world) = 0;
    /// At the end of the run: the running scene's picture if it has none yet.
    virtual void FinishScreenshots(World& world) = 0;

    /// The engine's ScenePicture painter and preparer (ScenePainter.h).
    virtual ScenePicture::Encoder PaintPicture(const World& world,
                                               const ScenePictureRequest& request,
                                               std::string& error) = 0;
    virtual bool PreparePicture(const World& world, const ScenePictureRequest& request) = 0;

    /// A message box for a game started from the desktop's menu (it has no terminal).
    virtual void ShowErrorBox(const std::string& title, const std::string& text) = 0;
};

}  // namespace henna::sdl

extern "C" {
/// The module's stamp: kSdlModuleStamp of the sources it was built from.
const char* henna_sdl_module_stamp();
/// A new module object, owned by the caller. Start it before anything else.
henna::sdl::SdlModule* henna_sdl_module_create();
}
