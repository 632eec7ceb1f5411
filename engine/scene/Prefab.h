// Prefab: a template object kept as its scene-file description, built anew on Instantiate.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace henna {

class GameObject;

struct Prefab {
    std::shared_ptr<const nlohmann::ordered_json> definition;  ///< one object description
    std::string source;                                        ///< where it came from, for errors

    [[nodiscard]] bool empty() const { return !definition; }
    explicit operator bool() const { return static_cast<bool>(definition); }
};

/// Builds a new copy of the template as a root object (or under `parent`); nullptr on error
/// (logged). The new objects run Awake/OnEnable at once.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

}  // namespace henna
