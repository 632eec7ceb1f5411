/*
 * Holds one program-wide table of component types by name: Insert returns the entry for a name,
 * adding it if new, and Find only looks.
 */
#include "engine/scene/ComponentRegistry.h"

#include <deque>

#include "engine/core/ComponentTypeNames.h"

namespace henna {
namespace {

struct Registry {
    std::deque<ComponentType> types;  // stable addresses
    std::unordered_map<std::string, ComponentType*> byName;
};

Registry& Types() {
    // Built on the first call, so registrations run during static initialization find it ready.
    static Registry r;
    return r;
}

}  // namespace

ComponentType& ComponentRegistry::Insert(std::string_view name, const std::type_info& type) {
    Registry& r = Types();
    if (auto it = r.byName.find(std::string(name)); it != r.byName.end()) {
        // Registering twice (several worlds in one test run) keeps the first entry.
        return *it->second;
    }
    ComponentType& t = r.types.emplace_back();
    // Only the name is set here; Register fills the callbacks through the returned reference,
    // again on a repeat.
    t.name = std::string(name);
    r.byName[t.name] = &t;
    NameComponentType(type, t.name);
    return t;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    Registry& r = Types();
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second;
}

}  // namespace henna
