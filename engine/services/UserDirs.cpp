#include "engine/services/UserDirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

namespace henna {
namespace {

namespace fs = std::filesystem;

std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The value of `VAR=value` when it is one a shell would read as a plain path: "$HOME" or
// "${HOME}" at its start expanded, nothing else to expand, quote or escape.
std::optional<std::string> PlainValue(std::string_view value, const fs::path& home) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    } else if (value.find_first_of(" \t") != std::string_view::npos) {
        return std::nullopt;  // unquoted words: a command, not a value
    }
    std::string expanded;
    for (std::string_view prefix : {"$HOME", "${HOME}"}) {
        if (value.starts_with(prefix) &&
            (value.size() == prefix.size() || value[prefix.size()] == '/')) {
            expanded = home.string();
            value.remove_prefix(prefix.size());
            break;
        }
    }
    if (value.find_first_of("$`\\\"'") != std::string_view::npos) return std::nullopt;
    expanded += value;
    return expanded;
}

fs::path ConfigFolder(const fs::path& home) {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) return config;
    return home / ".config";
}

}  // namespace

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

fs::path UserDir(const std::string& name) {
    const fs::path home = HomeFolder();
    const std::string variable = "XDG_" + name + "_DIR";
    std::optional<std::string> named;
    if (const char* fromEnvironment = std::getenv(variable.c_str())) named = fromEnvironment;
    // The file's lines run in order, so its last line for the folder is the one that holds.
    std::error_code ec;
    const fs::path file = ConfigFolder(home) / "user-dirs.dirs";
    if (fs::is_regular_file(file, ec)) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            const std::string_view text = Trimmed(line);
            if (!text.starts_with(variable) || text.size() <= variable.size() ||
                text[variable.size()] != '=')
                continue;
            if (auto value = PlainValue(text.substr(variable.size() + 1), home))
                named = std::move(value);
        }
    }
    if (named && !named->empty()) return *named;
    return name == "DESKTOP" ? home / "Desktop" : home;
}

}  // namespace henna
