/*
 * Keeps one program-wide table from C++ type to name, made on first use.
 */
#include "engine/core/ComponentTypeNames.h"

#include <deque>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace henna {
namespace {

struct Names {
    std::deque<std::string> texts;  // stable addresses for the views handed out
    std::unordered_map<std::type_index, std::string_view> byType;
};

Names& TypeNames() {
    static Names names;
    return names;
}

}  // namespace

void NameComponentType(const std::type_info& type, std::string_view name) {
    Names& n = TypeNames();
    // A later name only redirects the entry: the earlier text stays in the deque, so views that
    // components already hold remain valid.
    n.byType[std::type_index(type)] = n.texts.emplace_back(name);
}

std::string_view ComponentTypeName(const std::type_info& type) {
    const Names& n = TypeNames();
    auto it = n.byType.find(std::type_index(type));
    return it == n.byType.end() ? std::string_view("Component") : it->second;
}

}  // namespace henna
