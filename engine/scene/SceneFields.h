// Reading and writing configured fields: the visitors that a component's `visit` list drives.
//
// ConfigReader fills fields from a scene file's component object and reports the first value
// of the wrong kind with the file and the JSON path inside it. References are resolved after
// the whole scene is built, so a field may name an object that comes later in the file.
// ConfigWriter writes the same fields out (debug dumps).
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/media/Sprite.h"
#include "engine/records/FloatText.h"
#include "engine/scene/Enums.h"
#include "engine/scene/PersistentCall.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneLimits.h"
#include "engine/scene/ScenePath.h"
#include "engine/services/Log.h"

namespace henna {

class ObjectTree;

/// State of one scene (or prefab) build: the deferred reference fixups and the first error.
class SceneBuild {
  public:
    /// A build into `objects` of the file `source`; its templates come from `assetDir`/prefabs.
    SceneBuild(ObjectTree& objects, std::filesystem::path assetDir, std::string source)
        : objects_(objects), assetDir_(std::move(assetDir)), source_(std::move(source)) {}

    [[nodiscard]] ObjectTree& objects() const { return objects_; }
    [[nodiscard]] const std::string& source() const { return source_; }
    [[nodiscard]] bool failed() const { return !error_.empty(); }
    [[nodiscard]] const std::string& error() const { return error_; }
    /// Records the first error: "<source>: <where>: <message>".
    void Fail(const std::string& where, const std::string& message);

    /// Root of the build, against which "./a/b" paths resolve.
    void SetLocalRoot(GameObject* root) { localRoot_ = root; }
    /// The description being built (alive until the fixups have run), for PlaceOf.
    void SetDocument(const nlohmann::ordered_json* document) { document_ = document; }
    /// Where `value` sits in the description ("/objects/3/components/0/target"); "" when it is
    /// not in it. Searched for only when a message needs it.
    [[nodiscard]] std::string PlaceOf(const nlohmann::ordered_json& value) const;
    /// Resolves "/Root/Child" (world) or "./Child" (inside this build); nullptr when absent.
    [[nodiscard]] GameObject* ResolvePath(std::string_view path) const;
    void AddFixup(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
    void RunFixups();
    /// Reads a prefab file assets/prefabs/<name>.json.
    [[nodiscard]] Prefab LoadPrefabFile(const std::string& name, const std::string& where);
    /// Fails the build when the template `value` (a prefab name or an inline description)
    /// leads back to a prefab file on its own way, which would be copied without end.
    void CheckNoCycle(const nlohmann::ordered_json& value, const std::string& where);

  private:
    ObjectTree& objects_;
    std::filesystem::path assetDir_;
    std::string source_;
    std::string error_;
    GameObject* localRoot_ = nullptr;
    const nlohmann::ordered_json* document_ = nullptr;
    std::vector<std::function<void()>> fixups_;
};

/// Finds a component by registered type name on an object; nullptr when it has none.
Component* FindComponentByTypeName(GameObject& object, std::string_view typeName);
/// Binds a button call, described by `node`, once the scene is built; false (with the build
/// failed) when it cannot.
void BindPersistentCall(SceneBuild& build, PersistentCall& call, const nlohmann::ordered_json& arg,
                        const nlohmann::ordered_json& node);

template <class T>
concept VisitableRecord = requires(T& t, class ConfigReader& r) {
    t.visit(r);
};

class ConfigReader {
  public:
    /// Reads the members of `node`, which sits at `where` (a path that must outlive the reader).
    ConfigReader(const nlohmann::ordered_json& node, const ScenePath& where, SceneBuild& build)
        : node_(node), where_(where), build_(build) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        const nlohmann::ordered_json* value = Consume(name);
        if (!value) return;
        Read(*value, field, ScenePath(where_, name));
    }

    /// Fails the build: the configured `name` cannot be used (checks after reading).
    void Refuse(std::string_view name, const std::string& why) {
        Fail(ScenePath(where_, name), why);
    }
    /// Brings a value that only costs time or memory within [lo, hi], with a warning.
    template <class T>
    void Clamp(std::string_view name, T& value, T lo, T hi) {
        if (value >= lo && value <= hi) return;
        const T clamped = value < lo ? lo : hi;
        std::string text;
        if constexpr (std::is_floating_point_v<T>) {
            text = FloatText(clamped);
        } else {
            text = std::to_string(clamped);
        }
        Warn(name, "clamped to " + text);
        value = clamped;
    }

    /// Fails the build for every member that no field consumed (except `allowed`).
    void CheckUnknown(std::initializer_list<std::string_view> allowed = {}) {
        const Members* members = MembersOf(node_);
        if (!members) return;
        for (std::size_t i = 0; i < members->size(); ++i) {
            if (Consumed(i)) continue;
            const std::string& key = (*members)[i].first;
            bool ok = false;
            for (auto a : allowed)
                ok = ok || a == key;
            if (!ok) build_.Fail(where_.Text() + "/" + Excerpt(key), "unknown field");
        }
    }

  private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};
    template <class T>
    struct IsRef : std::false_type {};
    template <class T>
    struct IsRef<Ref<T>> : std::true_type {
        using Target = T;
    };

    using Members = nlohmann::ordered_json::object_t::Container;

    // The object's members as the list they are kept in; nullptr when it is no object.
    static const Members* MembersOf(const nlohmann::ordered_json& node) {
        if (!node.is_object()) return nullptr;
        return &static_cast<const Members&>(
            node.get_ref<const nlohmann::ordered_json::object_t&>());
    }

    // The member `name`, marked as read so CheckUnknown passes it; nullptr when absent.
    const nlohmann::ordered_json* Consume(std::string_view name) {
        const Members* members = MembersOf(node_);
        if (!members) return nullptr;
        for (std::size_t i = 0; i < members->size(); ++i) {
            if ((*members)[i].first != name) continue;
            if (i < 64) {
                consumedFirst_ |= std::uint64_t{1} << i;
            } else {
                if (consumedRest_.size() <= i - 64) consumedRest_.resize(i - 63);
                consumedRest_[i - 64] = true;
            }
            return &(*members)[i].second;
        }
        return nullptr;
    }

    [[nodiscard]] bool Consumed(std::size_t i) const {
        if (i < 64) return (consumedFirst_ >> i) & 1u;
        return i - 64 < consumedRest_.size() && consumedRest_[i - 64];
    }

    void Fail(const ScenePath& where, const std::string& message) {
        build_.Fail(where.Text(), message);
    }
    void Warn(std::string_view name, const std::string& message);

    static bool InRange(const nlohmann::ordered_json& j) {
        return WithinSceneLimit(j.get<double>());
    }
    static std::string OutOfRange() { return "a number beyond +-1000000"; }

    // False with `why` set when the list is not numbers of the right count and range.
    static bool ReadFloats(const nlohmann::ordered_json& j, float* out, std::size_t minN,
                           std::size_t maxN, std::size_t& n, std::string& why) {
        if (!j.is_array() || j.size() < minN || j.size() > maxN) return false;
        n = j.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!j[i].is_number()) return false;
            if (!InRange(j[i])) {
                why = OutOfRange();
                return false;
            }
            out[i] = j[i].get<float>();
        }
        return true;
    }

    template <class T>
    void Read(const nlohmann::ordered_json& j, T& field, const ScenePath& where) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return Fail(where, "expected true or false");
            field = j.get<bool>();
        } else if constexpr (NamedEnum<T>) {
            if (j.is_string()) {
                auto v = EnumFromString<T>(j.get<std::string>());
                if (!v) return Fail(where, "no such value: " + Excerpt(j.get<std::string>()));
                field = *v;
            } else if (j.is_number_integer()) {
                field = static_cast<T>(j.get<int>());
            } else {
                return Fail(where, "expected a value name or number");
            }
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) return Fail(where, "expected an integer");
            const auto v = j.get<int64_t>();
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                return Fail(where, "integer out of range");
            field = static_cast<T>(v);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) return Fail(where, "expected a number");
            if (!InRange(j)) return Fail(where, OutOfRange());
            field = j.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_null())
                field.clear();
            else if (j.is_string())
                field = j.get<std::string>();
            else
                return Fail(where, "expected a text");
        } else if constexpr (std::is_same_v<T, Vec2>) {
            float f[2]{};
            std::size_t n = 0;
            std::string why;
            if (!ReadFloats(j, f, 2, 2, n, why))
                return Fail(where, why.empty() ? "expected [x, y]" : why);
            field = {f[0], f[1]};
        } else if constexpr (std::is_same_v<T, Vec3>) {
            float f[3]{};
            std::size_t n = 0;
            std::string why;
            if (!ReadFloats(j, f, 2, 3, n, why))
                return Fail(where, why.empty() ? "expected [x, y] or [x, y, z]" : why);
            field = {f[0], f[1], n == 3 ? f[2] : 0.0f};
        } else if constexpr (std::is_same_v<T, Color>) {
            ReadColor(j, field, where);
        } else if constexpr (std::is_same_v<T, Sprite>) {
            if (j.is_null())
                field = {};
            else if (j.is_string())
                field = Sprite{j.get<std::string>()};
            else
                return Fail(where, "expected a sprite name");
        } else if constexpr (IsRef<T>::value) {
            ReadRef<typename IsRef<T>::Target>(j, field, where);
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) return Fail(where, "expected a list");
            field.clear();
            field.resize(j.size());
            for (std::size_t i = 0; i < j.size(); ++i) {
                if constexpr (std::is_same_v<typename T::value_type, bool>) {
                    if (!j[i].is_boolean())
                        return Fail(ScenePath(where, i), "expected true or false");
                    field[i] = j[i].get<bool>();
                } else {
                    Read(j[i], field[i], ScenePath(where, i));
                }
            }
        } else if constexpr (std::is_same_v<T, Prefab>) {
            if (j.is_null())
                field = {};
            else if (j.is_string())
                field = build_.LoadPrefabFile(j.get<std::string>(), where.Text());
            else if (j.is_object())
                field = Prefab{std::make_shared<const nlohmann::ordered_json>(j),
                               build_.source() + ":" + where.Text()};
            else
                return Fail(where, "expected a prefab name or an object description");
            if (field) build_.CheckNoCycle(j, where.Text());
        } else if constexpr (std::is_same_v<T, PersistentCall>) {
            if (!j.is_object()) return Fail(where, "expected {target, component, method}");
            ConfigReader r(j, where, build_);
            r("target", field.target);
            r("component", field.component);
            r("method", field.method);
            const nlohmann::ordered_json* arg = r.Consume("arg");
            r.CheckUnknown();
            BindPersistentCall(build_, field, arg ? *arg : nlohmann::ordered_json(), j);
        } else if constexpr (VisitableRecord<T>) {
            if (!j.is_object()) return Fail(where, "expected an object");
            ConfigReader r(j, where, build_);
            field.visit(r);
            r.CheckUnknown();
        } else {
            static_assert(sizeof(T) == 0, "this field type cannot be configured in a scene");
        }
    }

    void ReadColor(const nlohmann::ordered_json& j, Color& c, const ScenePath& where);

    template <class Target>
    void ReadRef(const nlohmann::ordered_json& j, Ref<Target>& field, const ScenePath& place) {
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
            field.reset();
            return;
        }
        if (!j.is_string()) return Fail(place, "expected an object path");
        // The description outlives the fixups: the path is read from it, and where it sits is
        // found in it only for a message.
        const nlohmann::ordered_json* value = &j;
        SceneBuild* build = &build_;
        Ref<Target>* slot = &field;
        build_.AddFixup([build, slot, value] {
            const std::string& path = value->get_ref<const std::string&>();
            GameObject* o = build->ResolvePath(path);
            if (!o) return build->Fail(build->PlaceOf(*value), "no object at " + Excerpt(path));
            if constexpr (std::is_same_v<Target, GameObject>) {
                *slot = Ref<GameObject>(o);
            } else {
                Target* t = o->GetComponent<Target>();
                if (!t)
                    return build->Fail(
                        build->PlaceOf(*value),
                        "the object at " + Excerpt(path) + " has no component of the needed type");
                *slot = Ref<Target>(t);
            }
        });
    }

    const nlohmann::ordered_json& node_;
    ScenePath where_;
    SceneBuild& build_;
    // Which members a field has read: the first 64 by bit, any further ones in the list.
    std::uint64_t consumedFirst_ = 0;
    std::vector<bool> consumedRest_;
};

/// Writes fields out as JSON, in the same shapes ConfigReader reads.
class ConfigWriter {
  public:
    template <class T>
    void operator()(std::string_view name, T& field) {
        out_[std::string(name)] = Write(field);
    }
    [[nodiscard]] nlohmann::ordered_json& json() { return out_; }

    template <class T>
    static nlohmann::ordered_json Write(T& field) {
        using J = nlohmann::ordered_json;
        if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
            return J(field);
        } else if constexpr (NamedEnum<T>) {
            return J(EnumToString(field));
        } else if constexpr (std::is_enum_v<T>) {
            return J(static_cast<int>(field));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return J(field);
        } else if constexpr (std::is_same_v<T, Vec2>) {
            return J::array({field.x, field.y});
        } else if constexpr (std::is_same_v<T, Vec3>) {
            return J::array({field.x, field.y, field.z});
        } else if constexpr (std::is_same_v<T, Color>) {
            return J::array({field.r, field.g, field.b, field.a});
        } else if constexpr (std::is_same_v<T, Sprite>) {
            return field.empty() ? J(nullptr) : J(field.name);
        } else if constexpr (std::is_same_v<T, Prefab>) {
            return field.empty() ? J(nullptr) : J(field.source);
        } else if constexpr (std::is_same_v<T, PersistentCall>) {
            return J{
                {"target", field.target}, {"component", field.component}, {"method", field.method}};
        } else if constexpr (requires {
                                 field.get();
                                 field.id();
                             }) {
            auto* target = field.get();
            if (!target) return J(nullptr);
            if constexpr (std::is_same_v<std::remove_pointer_t<decltype(target)>, GameObject>)
                return J(target->Path());
            else
                return J(target->gameObject().Path());
        } else if constexpr (requires {
                                 field.begin();
                                 field.size();
                             }) {
            J arr = J::array();
            for (auto&& e : field) {
                typename T::value_type copy = e;
                arr.push_back(Write(copy));
            }
            return arr;
        } else {
            ConfigWriter w;
            field.visit(w);
            return w.out_;
        }
    }

  private:
    nlohmann::ordered_json out_ = nlohmann::ordered_json::object();
};

}  // namespace henna
