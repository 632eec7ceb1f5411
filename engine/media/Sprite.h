// Sprite: a picture named by its art name ("tool_tweezer"); empty when unset.
//
// A picture the game made itself (a photo) is named by its file instead: "file:" and an
// absolute path, made with FromFile.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace henna {

struct Sprite {
    std::string name;

    [[nodiscard]] bool empty() const { return name.empty(); }
    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    static constexpr std::string_view kFilePrefix = "file:";
    /// The picture in the PNG file at `file`.
    [[nodiscard]] static Sprite FromFile(const std::filesystem::path& file) {
        return {std::string(kFilePrefix) + file.string()};
    }
    /// The file of a FromFile sprite, else an empty path.
    [[nodiscard]] static std::filesystem::path FileOf(std::string_view name) {
        return name.starts_with(kFilePrefix)
                   ? std::filesystem::path(name.substr(kFilePrefix.size()))
                   : std::filesystem::path();
    }
};

}  // namespace henna
