// Enumeration names for scene files and dumps: a scene may write an enumeration value by its
// name ("GirlMehndi") or by its number.
//
//   template <> struct EnumNames<Scenes> {
//       static constexpr EnumEntry entries[] = {{"MySplashScreen", 0}, {"MyMainMenu", 1}};
//   };
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace henna {

struct EnumEntry {
    std::string_view name;
    int value;
};

/// Specialise for every enumeration that scene files or records name.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::entries;
};

/// The value's name, or its number as text when it has none.
template <NamedEnum E>
std::string EnumToString(E value) {
    for (const auto& e : EnumNames<E>::entries) {
        if (e.value == static_cast<int>(value)) return std::string(e.name);
    }
    return std::to_string(static_cast<int>(value));
}

/// The value named `name`, if there is one.
template <NamedEnum E>
std::optional<E> EnumFromString(std::string_view name) {
    for (const auto& e : EnumNames<E>::entries) {
        if (e.name == name) return static_cast<E>(e.value);
    }
    return std::nullopt;
}

}  // namespace henna
