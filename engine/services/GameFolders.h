// GameFolders: where the game's read-only files are (scenes, fonts, rendered pictures).
//
// An installed game lives in a prefix: <prefix>/bin/henna reads <prefix>/share/henna/assets
// and <prefix>/share/henna/art, and its catalogues from <prefix>/share/locale, wherever the
// prefix was moved. A game run from its build tree
// has no such folders beside it and uses the build's own folders, compiled in. The
// environment variable HENNA_ART_DIR still overrides the pictures' folder.
#pragma once

#include <filesystem>

namespace henna {

struct GameFolders {
    std::filesystem::path assets;  ///< scenes/, prefabs/, fonts/, game.json
    std::filesystem::path art;     ///< the rendered PNGs and their manifest
    std::filesystem::path locale;  ///< <code>/LC_MESSAGES/henna.mo, the compiled catalogues
    bool installed = false;        ///< found beside the executable, not in the build tree
};

/// The folders for an executable at `executable`: the installed layout when
/// `<executable's folder>/../share/henna/assets/game.json` exists, else the build's.
[[nodiscard]] GameFolders FindGameFolders(const std::filesystem::path& executable);

/// The folders of the running executable (found once through /proc/self/exe).
[[nodiscard]] const GameFolders& RunningGameFolders();

}  // namespace henna
