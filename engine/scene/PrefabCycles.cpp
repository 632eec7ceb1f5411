/*
 * Searches template descriptions depth first for a prefab file that leads back to itself. The
 * search starts at a named file or at an inline description; objects hand over to their children
 * and to the template fields of their components, and a field holding a name leads on to another
 * file. It reads only JSON and registered field paths, so component types must be registered
 * before it runs. The first cycle met ends the search.
 */
#include "engine/scene/PrefabCycles.h"

#include <set>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLimits.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Log.h"

namespace henna {
namespace {

using Json = nlohmann::ordered_json;

class CycleFinder {
  public:
    explicit CycleFinder(const std::filesystem::path& assetDir) : assetDir_(assetDir) {}

    // Looks at chain_ before reading the file, so a repeat ends the recursion at once: with Panel
    // and Cell on the chain, a field naming Panel is reported without opening Panel again.
    std::optional<std::string> FromFile(const std::string& name, int depth) {
        for (const std::string& on : chain_)
            if (on == name) return Describe(name);
        if (cleared_.contains(name)) return std::nullopt;
        std::string error;
        const auto json = ReadJsonFile(assetDir_ / "prefabs" / (name + ".json"), error);
        // A file that cannot be read fails where it is built, with its own message.
        if (!json) return std::nullopt;
        chain_.push_back(name);
        auto cycle = FromObject(*json, depth + 1);
        chain_.pop_back();
        // Remembered as free of cycles, so a file named by many templates is followed once.
        if (!cycle) cleared_.insert(name);
        return cycle;
    }

    std::optional<std::string> FromObject(const Json& object, int depth) {
        // Past this, the template is refused where it is built; nothing to follow.
        if (depth > kMaxSceneDepth || !object.is_object()) return std::nullopt;
        if (auto components = object.find("components");
            components != object.end() && components->is_array()) {
            for (const Json& component : *components) {
                if (!component.is_object()) continue;
                auto type = component.find("type");
                if (type == component.end() || !type->is_string()) continue;
                const ComponentType* info = ComponentRegistry::Find(type->get<std::string>());
                if (!info) continue;
                for (const PrefabFieldPath& path : info->prefabFields) {
                    if (auto cycle = FromField(component, path, 0, depth)) return cycle;
                }
            }
        }
        if (auto children = object.find("children");
            children != object.end() && children->is_array()) {
            for (const Json& child : *children) {
                if (auto cycle = FromObject(child, depth + 1)) return cycle;
            }
        }
        return std::nullopt;
    }

  private:
    // Walks one field path down from the component: for levels, [], template it enters the list
    // levels, tries its elements in turn and stops at their template. A missing member or a value
    // of another shape ends that branch without a cycle.
    std::optional<std::string> FromField(const Json& node, const PrefabFieldPath& path,
                                         std::size_t at, int depth) {
        if (at == path.size()) {
            if (node.is_string()) return FromFile(node.get<std::string>(), depth);
            return FromObject(node, depth + 1);
        }
        if (path[at] == "[]") {
            if (!node.is_array()) return std::nullopt;
            for (const Json& element : node) {
                if (auto cycle = FromField(element, path, at + 1, depth)) return cycle;
            }
            return std::nullopt;
        }
        if (!node.is_object()) return std::nullopt;
        auto member = node.find(path[at]);
        if (member == node.end()) return std::nullopt;
        return FromField(*member, path, at + 1, depth);
    }

    // Needs again to be on chain_, or way[0] would not exist. Names before it are dropped: the
    // chain Shop, Panel, Cell with Panel again reads "the prefab Panel names Cell, which names
    // Panel again".
    std::string Describe(const std::string& again) const {
        std::vector<std::string> way;
        for (const std::string& name : chain_)
            if (!way.empty() || name == again) way.push_back(Excerpt(name));
        std::string text = "the prefab " + way[0];
        for (std::size_t i = 1; i < way.size(); ++i)
            text += (i == 1 ? " names " : ", which names ") + way[i];
        return text + (way.size() == 1 ? " names " : ", which names ") + Excerpt(again) +
               " again: every copy would make another, without end";
    }

    const std::filesystem::path& assetDir_;
    std::vector<std::string> chain_;
    std::set<std::string> cleared_;
};

}  // namespace

std::optional<std::string> PrefabCycle(const std::filesystem::path& assetDir,
                                       const Json& description, const std::string& fileName) {
    CycleFinder finder(assetDir);
    // A named file is read through FromFile instead of using description, because that puts its
    // name on chain_.
    if (!fileName.empty()) return finder.FromFile(fileName, 0);
    return finder.FromObject(description, 0);
}

}  // namespace henna
