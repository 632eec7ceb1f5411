/*
 * Picks the folders the game reads from: the installed ones when their game.json is found relative
 * to the executable, else those compiled in.
 */
#include "engine/services/GameFolders.h"

#include <cstdlib>
#include <system_error>

namespace henna {

GameFolders FindGameFolders(const std::filesystem::path& executable) {
    GameFolders folders{HENNA_ASSET_DIR, HENNA_ART_DIR, HENNA_LOCALE_DIR, false};
    if (!executable.empty()) {
        // Two steps up from the file: /usr/bin/henna gives /usr, so `share` is /usr/share.
        const auto share = executable.parent_path().parent_path() / "share";
        const auto game = share / "games" / "henna";
        std::error_code ec;
        if (std::filesystem::is_regular_file(game / "assets" / "game.json", ec)) {
            folders = {game / "assets", game / "art", share / "locale", true};
        }
    }
    // Runs last, so it overrides either layout; an empty value is ignored.
    if (const char* art = std::getenv("HENNA_ART_DIR"); art && *art) folders.art = art;
    return folders;
}

const GameFolders& RunningGameFolders() {
    static const GameFolders folders = [] {
        std::error_code ec;
        const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
        // An unreadable link passes an empty path, which skips the installed check and keeps the
        // build's folders.
        return FindGameFolders(ec ? std::filesystem::path() : self);
    }();
    return folders;
}

std::filesystem::path FontFolder(const std::filesystem::path& assetDir) {
    const auto own = assetDir / "fonts";
    std::error_code ec;
    if (std::filesystem::is_regular_file(own / "DejaVuSans.ttf", ec)) return own;
    return HENNA_SYSTEM_FONT_DIR;
}

}  // namespace henna
