// SceneLoader: builds objects from a scene file's description.
//
// File shape:
//   {"objects": [ {"name": "Canvas", "tag": "", "active": true, "position": [270, 480],
//                  "rotation": 0, "scale": [1, 1], "size": [540, 960],
//                  "components": [ {"type": "Image", "sprite": "bg_spa"} ],
//                  "children": [ ... ]} ]}
// Positions are centres relative to the parent's centre, in canvas points (y down).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace henna {

class ObjectTree;
class GameObject;

struct SceneLoadResult {
    bool ok = false;
    std::string error;               ///< "<file>: <path>: <problem>" when not ok
    std::vector<GameObject*> roots;  ///< the new root objects
};

/// Path of the scene file for `name` under the asset folder `assetDir`.
std::filesystem::path SceneFilePath(const std::filesystem::path& assetDir, const std::string& name);
/// Reads and parses a JSON file; on failure sets `error` to one line naming the file.
std::optional<nlohmann::ordered_json> ReadJsonFile(const std::filesystem::path& file,
                                                   std::string& error);
/// Builds every object of a parsed scene into `objects`, its templates read from `assetDir`.
/// On failure nothing is left behind and no component has run. On success the lifecycle has
/// not run yet: the caller resumes it.
SceneLoadResult BuildScene(ObjectTree& objects, const std::filesystem::path& assetDir,
                           const nlohmann::ordered_json& scene, const std::string& source);
/// Builds one object description under `parent`, lifecycle included; nullptr on error.
GameObject* BuildObject(ObjectTree& objects, const std::filesystem::path& assetDir,
                        const nlohmann::ordered_json& definition, const std::string& source,
                        GameObject* parent, std::string& error);

}  // namespace henna
