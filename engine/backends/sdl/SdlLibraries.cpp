/*
 * Shares one start of SDL, SDL_image and SDL_ttf among holders through a file-wide count. The
 * first holder starts them in that order, stopping at the first failure, and the last one shuts
 * them down in reverse.
 */
#include "engine/backends/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace henna::sdl {
namespace {
int gHolders = 0;
bool gStarted = false;
std::string gError;
}  // namespace

SdlLibraries::SdlLibraries() {
    // Later holders copy this outcome, even a failure; a new try comes only after the count
    // returns to zero.
    if (gHolders++ == 0) {
        gStarted = false;
        gError.clear();
        if (SDL_Init(0) != 0) {
            gError = std::string("SDL could not start: ") + SDL_GetError();
        } else if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            gError = std::string("SDL_image could not start: ") + IMG_GetError();
        } else if (TTF_Init() != 0) {
            gError = std::string("SDL_ttf could not start: ") + TTF_GetError();
        } else {
            gStarted = true;
        }
    }
    ok_ = gStarted;
    error_ = gError;
}

SdlLibraries::~SdlLibraries() {
    if (--gHolders > 0) return;
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    gStarted = false;
}

void ShowErrorBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace henna::sdl
