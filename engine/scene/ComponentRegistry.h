// ComponentRegistry: component types by name, so scene files can create and configure them,
// and their operations by name, so buttons in scene files can call them.
//
//   ComponentRegistry::Register<GirlSpa>("GirlSpa")
//       .Method("Next", &GirlSpa::Next)
//       .Method("TaskEngaged", &GirlSpa::TaskEngaged);
//
// A component lists its configured fields once, in declaration order:
//   template <class V> void visit(V& v) { v("loadTime", loadTime); v("nextScene", nextScene); }
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/PrefabFields.h"
#include "engine/scene/SceneLimits.h"

namespace henna {

class Component;
class ConfigReader;
class ConfigWriter;

/// Binds a registered operation of a component to a call; nullptr with `error` set on a bad arg.
using MethodBinder = std::function<std::function<void()>(
    Component& target, const nlohmann::ordered_json& arg, std::string& error)>;

struct ComponentType {
    std::string name;
    std::function<Component*(GameObject&)> add;
    std::function<void(Component&, ConfigReader&)> configure;
    std::function<void(Component&, ConfigWriter&)> write;
    std::map<std::string, MethodBinder, std::less<>> methods;
    /// Where its configuration holds templates (see PrefabFields.h).
    std::vector<PrefabFieldPath> prefabFields;
};

template <class T>
class ComponentTypeBuilder;

class ComponentRegistry {
  public:
    template <class T>
    static ComponentTypeBuilder<T> Register(std::string_view name);

    /// The type registered under `name`, or nullptr.
    [[nodiscard]] static const ComponentType* Find(std::string_view name);

    static ComponentType& Insert(std::string_view name, const std::type_info& type);
};

namespace detail {
template <class T>
concept HasVisit = requires(T& t, ConfigReader& r) {
    t.visit(r);
};

template <class Arg>
bool ReadArg(const nlohmann::ordered_json& j, Arg& out) {
    if constexpr (std::is_same_v<Arg, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<Arg>) {
        if (!j.is_number_integer()) return false;
        if (j.is_number_unsigned()) {
            if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<Arg>::max()))
                return false;
        } else {
            const int64_t v = j.get<int64_t>();
            if (v < std::numeric_limits<Arg>::min() || v > std::numeric_limits<Arg>::max())
                return false;
        }
        out = j.get<Arg>();
    } else if constexpr (std::is_floating_point_v<Arg>) {
        if (!j.is_number()) return false;
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > kMaxSceneNumber) return false;
        out = static_cast<Arg>(v);
    } else {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
    }
    return true;
}
}  // namespace detail

template <class T>
class ComponentTypeBuilder {
  public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

    /// An operation without arguments.
    ComponentTypeBuilder& Method(std::string name, void (T::*fn)()) {
        type_.methods[std::move(name)] = [fn](Component& c, const nlohmann::ordered_json& arg,
                                              std::string& error) -> std::function<void()> {
            if (!arg.is_null()) {
                error = "takes no argument";
                return nullptr;
            }
            Ref<T> target(static_cast<T*>(&c));
            return [target, fn] {
                if (T* t = target.get()) (t->*fn)();
            };
        };
        return *this;
    }
    /// An operation with one argument (bool, integer, float or text).
    template <class Arg>
    ComponentTypeBuilder& Method(std::string name, void (T::*fn)(Arg)) {
        using Plain = std::remove_cvref_t<Arg>;
        type_.methods[std::move(name)] = [fn](Component& c, const nlohmann::ordered_json& arg,
                                              std::string& error) -> std::function<void()> {
            Plain value{};
            if (!detail::ReadArg(arg, value)) {
                error = "needs an argument of another kind";
                return nullptr;
            }
            Ref<T> target(static_cast<T*>(&c));
            return [target, fn, value] {
                if (T* t = target.get()) (t->*fn)(value);
            };
        };
        return *this;
    }

  private:
    ComponentType& type_;
};

}  // namespace henna

#include "engine/scene/SceneFields.h"

namespace henna {

template <class T>
ComponentTypeBuilder<T> ComponentRegistry::Register(std::string_view name) {
    ComponentType& type = Insert(name, typeid(T));
    type.add = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
    type.configure = [](Component& c, ConfigReader& r) {
        if constexpr (detail::HasVisit<T>) static_cast<T&>(c).visit(r);
        // A component may refuse values it cannot use or clamp costly ones once read.
        if constexpr (requires(T & t) { t.CheckLoaded(r); }) static_cast<T&>(c).CheckLoaded(r);
    };
    type.write = [](Component& c, ConfigWriter& w) {
        if constexpr (detail::HasVisit<T>) static_cast<T&>(c).visit(w);
    };
    type.prefabFields = CollectPrefabFields<T>();
    return ComponentTypeBuilder<T>(type);
}

}  // namespace henna
