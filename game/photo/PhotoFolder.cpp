/*
 * Chooses the folder for wedding photos, builds their file names and reads those names back.
 * FileStem and FreeName write the shape that PhotoKey parses, and both Newest and the clean-up of
 * temporaries rely on that parse, so a change to the shape must be made on both sides. Age is
 * judged by name alone, never by the file's own time. The override is the one piece of state that
 * can change during a run.
 */
#include "game/photo/PhotoFolder.h"

#include <cstdio>
#include <optional>
#include <system_error>

#include "engine/i18n/Translate.h"
#include "engine/services/Files.h"
#include "engine/services/UserDirs.h"

namespace henna::game {
namespace {

namespace fs = std::filesystem;

// A month's name (0 for January) in the language in use.
std::string MonthName(int month) {
    switch (month) {
        case 0:
            // TRANSLATORS: a month's name, in the date on a wedding photo.
            return p_("month", "January");
        case 1:
            return p_("month", "February");
        case 2:
            return p_("month", "March");
        case 3:
            return p_("month", "April");
        case 4:
            return p_("month", "May");
        case 5:
            return p_("month", "June");
        case 6:
            return p_("month", "July");
        case 7:
            return p_("month", "August");
        case 8:
            return p_("month", "September");
        case 9:
            return p_("month", "October");
        case 10:
            return p_("month", "November");
        case 11:
            return p_("month", "December");
        default:
            return p_("month", "January");
    }
}

// Empty means the default folder is in use.
std::optional<fs::path>& Override() {
    static std::optional<fs::path> dir;
    return dir;
}

// (date and time, number) of a photo's name, or nothing for any other file.
std::optional<std::pair<std::string, int>> PhotoKey(const std::string& name) {
    constexpr std::string_view kPrefix = "wedding-", kSuffix = ".png";
    constexpr std::size_t kStamp = 17;  // YYYY-MM-DD-HHMMSS
    // The shortest name that fits has 8 + 17 + 4 = 29 characters; checking this first keeps the
    // substr calls below in range.
    if (name.size() < kPrefix.size() + kStamp + kSuffix.size() || !name.starts_with(kPrefix) ||
        !name.ends_with(kSuffix))
        return std::nullopt;
    const std::string stamp = name.substr(kPrefix.size(), kStamp);
    // Only the shape is checked, dashes at 4, 7 and 10 and digits elsewhere; a month of 99 would
    // pass.
    for (std::size_t i = 0; i < kStamp; ++i) {
        const bool dash = i == 4 || i == 7 || i == 10;
        if (dash ? stamp[i] != '-' : (stamp[i] < '0' || stamp[i] > '9')) return std::nullopt;
    }
    const std::string rest = name.substr(kPrefix.size() + kStamp,
                                         name.size() - kPrefix.size() - kStamp - kSuffix.size());
    // The unnumbered photo counts as 1, just before the "-2" that FreeName gives next.
    if (rest.empty()) return std::pair{stamp, 1};
    // A lone dash is refused, and at most nine digits are let through, so the number stays within
    // 999999999 and cannot overflow a 32-bit int.
    if (rest.size() < 2 || rest[0] != '-' || rest.size() > 10) return std::nullopt;
    int number = 0;
    for (char c : rest.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return std::pair{stamp, number};
}

}  // namespace

void PhotoFolder::SetOverride(fs::path dir) {
    if (dir.empty())
        Override().reset();
    else
        Override() = std::move(dir);
}

fs::path PhotoFolder::Path() {
    // Asked on every call, ahead of the stored default, so an override set later still takes
    // effect.
    if (Override()) return *Override();
    static const fs::path folder = DefaultPath();
    return folder;
}

fs::path PhotoFolder::DefaultPath() {
    const fs::path home = HomeFolder();
    fs::path pictures = home / "Pictures";
    // The home folder itself is the answer when no pictures folder is set.
    const fs::path named = UserDir("PICTURES");
    if (named.is_absolute() && named.lexically_normal() != home.lexically_normal())
        pictures = named;
    return pictures / "Henna";
}

std::string PhotoFolder::FileStem(const std::tm& when) {
    char text[96];
    // tm counts years from 1900 and months from 0: 124 and 0 give 2024-01. Zero padding makes text
    // order the same as time order, which Newest needs.
    std::snprintf(text, sizeof text, "wedding-%04d-%02d-%02d-%02d%02d%02d", when.tm_year + 1900,
                  when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
    return text;
}

std::string PhotoFolder::DateText(const std::tm& when) {
    // TRANSLATORS: the date on a wedding photo, in the corner beside the game's name: {0} is
    // the day of the month, {1} the month's name, {2} the year ("1 January 2024").
    return Format(_("{0} {1} {2}"), when.tm_mday, MonthName(when.tm_mon), when.tm_year + 1900);
}

fs::path PhotoFolder::FreeName(const fs::path& folder, const std::string& stem,
                               const std::function<bool(const fs::path&)>& alsoTaken) {
    std::error_code ec;
    fs::path file = folder / (stem + ".png");
    // symlink_status looks at a link itself, so even a link to nothing counts as taken. The name
    // is only found free, not reserved: the writer must still refuse to replace a file.
    for (int n = 2; fs::exists(fs::symlink_status(file, ec)) || (alsoTaken && alsoTaken(file)); ++n)
        file = folder / (stem + "-" + std::to_string(n) + ".png");
    return file;
}

fs::path PhotoFolder::Newest(const fs::path& folder) {
    std::error_code ec;
    fs::path newest;
    std::optional<std::pair<std::string, int>> newestKey;
    // A folder that is missing or cannot be read sets ec, so the loop is skipped and the result is
    // empty.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto key = PhotoKey(it->path().filename().string());
        // The stamp is compared first, then the number as a number, so "-10" is newer than "-9",
        // which plain text order would reverse.
        if (key && (!newestKey || *key > *newestKey)) {
            newestKey = key;
            newest = it->path();
        }
    }
    return newest;
}

void PhotoFolder::RemoveStaleTemporaries(const fs::path& folder) {
    // The filter accepts only names PhotoKey can read, such as "wedding-2024-01-01-120000.png".
    Files::RemoveStaleTemporariesIn(
        folder, [](std::string_view name) { return PhotoKey(std::string(name)).has_value(); });
}

std::string PhotoFolder::Shown(const fs::path& file) {
    const fs::path home = HomeFolder();
    if (!home.empty()) {
        const fs::path relative =
            file.lexically_normal().lexically_relative(home.lexically_normal());
        // A first part of ".." means the file lies outside home: with home /home/a, /mnt/x.png
        // becomes ../../mnt/x.png, so the full path is shown instead.
        if (!relative.empty() && *relative.begin() != "..") return relative.string();
    }
    return file.lexically_normal().string();
}

}  // namespace henna::game
