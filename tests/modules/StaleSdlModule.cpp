// A window module as an older build of the game left it: its stamp is not this game's, so the
// game must refuse it before asking it for anything (SdlModuleRunTest).
#include <cstdlib>

extern "C" const char* henna_sdl_module_stamp() {
    return "henna 0.0 window module 0";
}

extern "C" void* henna_sdl_module_create() {
    std::abort();  // a refused module is never asked for its object
}
