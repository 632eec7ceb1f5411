/*
 * Carries the parts of a scene build that need no templates: keeping the first error, resolving
 * object paths, loading prefab files, reading colours and binding button calls. Work that needs
 * other objects is queued with AddFixup while fields are read and done later by RunFixups. The
 * button fixups hold raw pointers to their fields and to nodes of the description, so both must
 * stay in place until they have run. Errors go to Fail, and the build counts as failed from then
 * on.
 */
#include "engine/scene/SceneFields.h"

#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/ObjectTree.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PrefabCycles.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Log.h"

namespace henna {

void SceneBuild::Fail(const std::string& where, const std::string& message) {
    // Once an error is kept, later calls change nothing, so code may go on after a failure without
    // hiding the first cause.
    if (!error_.empty()) return;
    // Messages quote the file's own text short; this bounds whatever still slipped through.
    error_ = source_ + ": " + (where.empty() ? "/" : where) + ": " +
             Excerpt(message, 4 * kMaxQuotedChars);
}

// Both "." and "./" give the local root, and "./a/b" is looked up below it; without a local root
// these give nullptr. Other paths are looked up in the whole tree.
GameObject* SceneBuild::ResolvePath(std::string_view path) const {
    if (path.starts_with("./")) {
        if (!localRoot_) return nullptr;
        path.remove_prefix(2);
        return path.empty() ? localRoot_ : localRoot_->Find(path);
    }
    if (path == ".") return localRoot_;
    return objects_.FindByPath(path);
}

// Matches by address, not by content, so value must be the very node inside the description; an
// equal copy gives "". The document itself also gives "", as the top step adds nothing to the
// place.
std::string SceneBuild::PlaceOf(const nlohmann::ordered_json& value) const {
    if (!document_) return {};
    // Searched with a list of its own: a description may nest far deeper than a stack takes
    // (its comments are not judged). Each step remembers the one it came from.
    struct Step {
        const nlohmann::ordered_json* value;
        // An index into steps, not a pointer, because the vector may move its items as it grows.
        std::size_t from;
        std::string_view name;  // a member's name
        std::size_t index;      // or a list's item
        bool item;
    };
    constexpr std::size_t kTop = static_cast<std::size_t>(-1);
    std::vector<Step> steps{{document_, kTop, {}, 0, false}};
    std::vector<std::size_t> pending{0};
    while (!pending.empty()) {
        const std::size_t at = pending.back();
        pending.pop_back();
        const nlohmann::ordered_json& here = *steps[at].value;
        if (&here == &value) {
            std::vector<const Step*> chain;
            // Collects from the value up to the top, so the text is built in reverse: target, 3,
            // objects becomes /objects/3/target.
            for (std::size_t s = at; s != kTop && steps[s].from != kTop; s = steps[s].from)
                chain.push_back(&steps[s]);
            std::string place;
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                place.push_back('/');
                if ((*it)->item)
                    place.append(std::to_string((*it)->index));
                else
                    place.append((*it)->name);
            }
            return place;
        }
        if (here.is_object()) {
            for (auto it = here.begin(); it != here.end(); ++it) {
                steps.push_back({&*it, at, it.key(), 0, false});
                pending.push_back(steps.size() - 1);
            }
        } else if (here.is_array()) {
            for (std::size_t i = 0; i < here.size(); ++i) {
                steps.push_back({&here[i], at, {}, i, true});
                pending.push_back(steps.size() - 1);
            }
        }
    }
    return {};
}

// Runs the fixups in the order they were added and leaves the rest unrun after a failure. A fixup
// must not add another, since growing the list can invalidate this loop.
void SceneBuild::RunFixups() {
    for (auto& f : fixups_) {
        f();
        if (failed()) return;
    }
    fixups_.clear();
}

Prefab SceneBuild::LoadPrefabFile(const std::string& name, const std::string& where) {
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find("..") != std::string::npos) {
        Fail(where, "a prefab is named by a plain name, not a path");
        return {};
    }
    const auto file = assetDir_ / "prefabs" / (name + ".json");
    std::string error;
    auto json = ReadJsonFile(file, error);
    if (!json) {
        Fail(where, error);
        return {};
    }
    return Prefab{std::make_shared<const nlohmann::ordered_json>(std::move(*json)), file.string()};
}

void SceneBuild::CheckNoCycle(const nlohmann::ordered_json& value, const std::string& where) {
    // An inline description has no file name; the empty one makes PrefabCycle start from the value
    // itself.
    const std::string fileName = value.is_string() ? value.get<std::string>() : std::string();
    if (auto cycle = PrefabCycle(assetDir_, value, fileName)) Fail(where, *cycle);
}

void ConfigReader::ReadColor(const nlohmann::ordered_json& j, Color& c, const ScenePath& where) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return Fail(where, "expected #rrggbb or #rrggbbaa");
        if (s[0] != '#') return Fail(where, "expected #rrggbb or #rrggbbaa");
        // strtol stops at a bad digit without complaint, so channel is called only after the loop
        // below has checked them all. "#ff8000" gives 1, 128/255 (about 0.5), 0 and alpha 1.
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
        };
        for (std::size_t i = 1; i < s.size(); ++i) {
            if (!std::isxdigit(static_cast<unsigned char>(s[i])))
                return Fail(where, "expected #rrggbb or #rrggbbaa");
        }
        c = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    float f[4]{1, 1, 1, 1};
    std::size_t n = 0;
    std::string why;
    // An empty why means the wrong shape or count; it is set only for a number out of range.
    // Channels above 1 are accepted as written.
    if (!ReadFloats(j, f, 3, 4, n, why))
        return Fail(where, why.empty() ? "expected [r, g, b, a] or \"#rrggbb\"" : why);
    c = {f[0], f[1], f[2], n == 4 ? f[3] : 1.0f};
}

void ConfigReader::Warn(std::string_view name, const std::string& message) {
    Log::Warning(build_.source() + ": " + ScenePath(where_, name).Text() + ": " + message);
}

// When several components share the type name, the first in the object's order is returned.
Component* FindComponentByTypeName(GameObject& object, std::string_view typeName) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        if (object.component(i)->typeName() == typeName) return object.component(i);
    }
    return nullptr;
}

// Checks the component type and operation at once but leaves the target to a fixup, as it may come
// later in the file. The fixup copies arg, because the caller may pass a temporary.
void BindPersistentCall(SceneBuild& build, PersistentCall& call, const nlohmann::ordered_json& arg,
                        const nlohmann::ordered_json& node) {
    const nlohmann::ordered_json* at = &node;
    // Buttons may show or hide any object without a component of the game's own.
    if (call.component == "GameObject") {
        // A call written without arg arrives with a null one and is refused here too.
        if (call.method != "SetActive" || !arg.is_boolean())
            return build.Fail(build.PlaceOf(node),
                              "GameObject offers only SetActive with true or false");
        SceneBuild* b = &build;
        PersistentCall* slot = &call;
        const bool value = arg.get<bool>();
        build.AddFixup([b, slot, value, at] {
            GameObject* o = b->ResolvePath(slot->target);
            if (!o)
                return b->Fail(b->PlaceOf(*at) + "/target",
                               "no object at " + Excerpt(slot->target));
            Ref<GameObject> target(o);
            // Each press asks the Ref anew and does nothing when it yields no object.
            slot->invoke = [target, value] {
                if (GameObject* t = target.get()) t->SetActive(value);
            };
        });
        return;
    }
    const ComponentType* type = ComponentRegistry::Find(call.component);
    if (!type)
        return build.Fail(build.PlaceOf(node) + "/component",
                          "unknown component type " + Excerpt(call.component));
    auto method = type->methods.find(call.method);
    if (method == type->methods.end())
        return build.Fail(build.PlaceOf(node) + "/method",
                          Excerpt(call.component) + " has no operation " + Excerpt(call.method));
    SceneBuild* b = &build;
    PersistentCall* slot = &call;
    MethodBinder binder = method->second;
    build.AddFixup([b, slot, binder, arg, at] {
        GameObject* o = b->ResolvePath(slot->target);
        if (!o)
            return b->Fail(b->PlaceOf(*at) + "/target", "no object at " + Excerpt(slot->target));
        Component* c = FindComponentByTypeName(*o, slot->component);
        if (!c)
            return b->Fail(b->PlaceOf(*at) + "/target",
                           "the object at " + slot->target + " has no " + slot->component);
        std::string error;
        // An empty function from the binder means it refused arg, with the reason in error.
        slot->invoke = binder(*c, arg, error);
        if (!slot->invoke) b->Fail(b->PlaceOf(*at) + "/arg", Excerpt(slot->method) + " " + error);
    });
}

}  // namespace henna
