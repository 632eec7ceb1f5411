// The names of the scenes the game ships (assets/scenes/*.json), sorted, for tests that go
// through every one of them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace henna::testing {

inline std::vector<std::string> ShippedSceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(HENNA_SOURCE_DIR) / "assets" / "scenes")) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace henna::testing
