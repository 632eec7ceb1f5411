/*
 * Finds the window module that belongs to the running program, loads it and creates its object.
 * The path follows from the program's own location and from whether it is installed. A module is
 * used only if it exists, links in full, has both entry points and carries the program's own
 * stamp. A failed step gives nullptr and a message in `error`.
 */
#include "app/SdlModuleLoader.h"

#include <dlfcn.h>

#include <system_error>

#include "engine/records/Excerpt.h"
#include "engine/services/GameFolders.h"

namespace henna::app {
namespace {

std::string WhatToDo(bool installed) {
    return installed ? "reinstall the game" : "build the game again (make build)";
}

}  // namespace

std::filesystem::path SdlModulePath(const std::filesystem::path& executable, bool installed) {
    // For /usr/bin/henna the folder is /usr/bin. Installed, the module is sought from /usr through
    // HENNA_INSTALL_MODULEDIR, which must be relative, since joining an absolute path would drop
    // /usr. Otherwise it lies beside the program.
    const std::filesystem::path folder = executable.parent_path();
    if (installed) return folder.parent_path() / HENNA_INSTALL_MODULEDIR / sdl::kSdlModuleFileName;
    return folder / sdl::kSdlModuleFileName;
}

std::unique_ptr<sdl::SdlModule> LoadSdlModule(const std::filesystem::path& path, bool installed,
                                              std::string& error) {
    const std::string named = "the window module " + Excerpt(path.string());
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        error = named + " is missing: " + WhatToDo(installed);
        return nullptr;
    }
    // Bound in full now, so a module that does not fit the program fails here, not mid-run.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror may give null, and a string must not be built from that. It is read at once
        // because a later dl call can replace the reason.
        const char* why = dlerror();
        error = named + " could not be loaded (" + Excerpt(why ? why : "no reason given") +
                "): " + WhatToDo(installed);
        return nullptr;
    }
    using Stamp = const char* (*)();
    using Create = sdl::SdlModule* (*)();
    auto stamp = reinterpret_cast<Stamp>(dlsym(handle, "henna_sdl_module_stamp"));
    auto create = reinterpret_cast<Create>(dlsym(handle, "henna_sdl_module_create"));
    if (!stamp || !create) {
        dlclose(handle);
        error = named + " is not a window module of this game: " + WhatToDo(installed);
        return nullptr;
    }
    // Copied into a string because the text lies in the module and is gone after dlclose, while
    // the message still quotes it. The stamp is compared before `create` is called, so no object
    // is made by a module from another build.
    const std::string its = stamp();
    if (its != sdl::kSdlModuleStamp) {
        dlclose(handle);
        error = named + " was built for another copy of the game (\"" + Excerpt(its) +
                "\", this one is \"" + sdl::kSdlModuleStamp + "\"): " + WhatToDo(installed);
        return nullptr;
    }
    // The handle stays open from here on: the object's code, its destructor included, lives in the
    // module.
    return std::unique_ptr<sdl::SdlModule>(create());
}

std::unique_ptr<sdl::SdlModule> LoadRunningSdlModule(std::string& error) {
    std::error_code ec;
    // The link names the real program file, even when it was started through PATH or a symbolic
    // link.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        error = "the window module cannot be found: the program's own folder is unknown (" +
                ec.message() + ")";
        return nullptr;
    }
    const bool installed = RunningGameFolders().installed;
    return LoadSdlModule(SdlModulePath(self, installed), installed, error);
}

}  // namespace henna::app
