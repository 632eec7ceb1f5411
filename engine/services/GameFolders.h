// GameFolders: where the game's read-only files are (scenes, fonts, rendered pictures).
//
// An installed game lives in a prefix: <prefix>/bin/henna (or <prefix>/games/henna, as Debian
// lays games out) reads <prefix>/share/games/henna/assets and <prefix>/share/games/henna/art,
// and its catalogues from <prefix>/share/locale, wherever the prefix was moved. The game's
// folder is never the player's data folder (<XDG_DATA_HOME>/henna), even for a prefix of
// ~/.local, so removing one never removes the other. A game run from its build tree has no
// such folders beside it and uses the build's own folders, compiled in. The environment
// variable HENNA_ART_DIR still overrides the pictures' folder.
#pragma once

#include <filesystem>

namespace henna {

struct GameFolders {
    std::filesystem::path assets;  ///< scenes/, prefabs/, game.json (and fonts/ in the tree)
    std::filesystem::path art;     ///< the rendered PNGs and their manifest
    std::filesystem::path locale;  ///< <code>/LC_MESSAGES/henna.mo, the compiled catalogues
    bool installed = false;        ///< found beside the executable, not in the build tree
};

/// The folders for an executable at `executable`: the installed layout when
/// `<executable's folder>/../share/games/henna/assets/game.json` exists, else the build's.
[[nodiscard]] GameFolders FindGameFolders(const std::filesystem::path& executable);

/// The folders of the running executable (found once through /proc/self/exe).
[[nodiscard]] const GameFolders& RunningGameFolders();

/// The folder of the game's typeface (DejaVu Sans) for assets at `assetDir`: their own
/// fonts/ when they carry it (the source tree does), else the system's DejaVu folder, which an
/// installed game uses instead of copies of its own (the package depends on fonts-dejavu-core).
[[nodiscard]] std::filesystem::path FontFolder(const std::filesystem::path& assetDir);

}  // namespace henna
