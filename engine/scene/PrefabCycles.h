// PrefabCycles: a template that would be built inside or beside a copy of itself for ever.
//
// A template names others through its components' template fields; one that leads back to a
// prefab file already on the way (the daily window's cell naming the cell's own file) would
// make a copy in every copy, without end. Found by following the scene-file descriptions,
// before anything is built.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace henna {

/// How the object `description` leads back to a prefab file on its own way ("Cell names Cell",
/// "Panel names Cell, which names Panel"), or nothing when it does not. `fileName` is the
/// prefab file the description was read from, empty for one written inline in a scene; the
/// prefab files are read from `assetDir`/prefabs.
[[nodiscard]] std::optional<std::string> PrefabCycle(const std::filesystem::path& assetDir,
                                                     const nlohmann::ordered_json& description,
                                                     const std::string& fileName);

}  // namespace henna
