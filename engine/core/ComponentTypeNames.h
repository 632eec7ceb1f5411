// ComponentTypeNames: the name each component type goes by ("Image", "GirlSpa" ...).
//
// A component learns its type's name when it is attached (Component::typeName), for logs,
// dumps and scene files. The names are given where the types are registered for scene files
// (engine/scene/ComponentRegistry.h); a type never registered goes by "Component".
#pragma once

#include <string_view>
#include <typeinfo>

namespace henna {

/// Names the C++ type `type` (a later name replaces an earlier one).
void NameComponentType(const std::type_info& type, std::string_view name);
/// The name of `type`, or "Component" when it has none. The text lives as long as the program.
[[nodiscard]] std::string_view ComponentTypeName(const std::type_info& type);

}  // namespace henna
