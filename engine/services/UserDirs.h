// UserDirs: the desktop's named folders (pictures, music, ...), as the user chose them.
//
// They are kept in ${XDG_CONFIG_HOME:-~/.config}/user-dirs.dirs, lines such as
//   XDG_PICTURES_DIR="$HOME/Bilder"
// which the desktop's own `xdg-user-dir PICTURES` reads by running the file as a shell script.
// We read the same lines without starting a shell: a value that is a plain path, absolute or
// "$HOME/..." (quoted or not), counts; a line that would need a shell to read is passed over.
// As with xdg-user-dir, a folder the file does not name comes from the environment variable of
// the same name (XDG_PICTURES_DIR), else it is the home folder itself.
#pragma once

#include <filesystem>
#include <string>

namespace henna {

/// What `xdg-user-dir name` prints ("PICTURES", "MUSIC", ...): the folder the user named for
/// it, else the home folder ("DESKTOP": home/Desktop). The answer may be relative or not exist;
/// the caller judges it.
[[nodiscard]] std::filesystem::path UserDir(const std::string& name);

/// The home folder: $HOME when it is an absolute path, else the account's; empty when neither.
[[nodiscard]] std::filesystem::path HomeFolder();

}  // namespace henna
