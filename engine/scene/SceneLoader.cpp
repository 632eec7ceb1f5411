/*
 * Turns parsed scene JSON into live objects, and takes them apart again when the description is
 * wrong. BuildScene (a list of roots) and BuildObject (one object under a parent) suspend the
 * lifecycle, walk the JSON with the recursive BuildNode, then run the fixups gathered in a
 * SceneBuild. Problems are recorded in that SceneBuild, and both entry points look at it at the
 * end: a single failure destroys the roots made so far. BuildObject resumes the lifecycle itself,
 * while a successful BuildScene leaves that to its caller.
 */
#include "engine/scene/SceneLoader.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/ObjectTree.h"
#include "engine/records/Json.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/SceneLimits.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Current.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"

namespace henna {
namespace {

using Json = nlohmann::ordered_json;

// Position and size start from the transform's present values, so a description without them keeps
// those. An early return leaves later fields unread, which does not matter: the recorded failure
// gets the object destroyed.
void ReadTransform(const Json& def, GameObject& o, const ScenePath& where, SceneBuild& build) {
    Transform& t = o.transform();
    ConfigReader r(def, where, build);
    Vec3 position = t.localPosition();
    r("position", position);
    t.SetLocalPosition(position);
    if (auto it = def.find("rotation"); it != def.end()) {
        // A plain number turns about z only: 90 becomes {0, 0, 90}. It is checked as a double
        // before narrowing, because a value such as 1e39 is a finite double but beyond a float's
        // range.
        if (it->is_number()) {
            if (!WithinSceneLimit(it->get<double>()))
                return build.Fail(ScenePath(where, "rotation").Text(), "a number beyond +-1000000");
            t.SetLocalEulerAngles({0, 0, it->get<float>()});
        } else {
            Vec3 e{};
            r("rotation", e);
            t.SetLocalEulerAngles(e);
        }
    }
    if (auto it = def.find("scale"); it != def.end()) {
        Vec3 s{1, 1, 1};
        // A plain number scales x and y alike and leaves depth alone: 2 becomes {2, 2, 1}.
        if (it->is_number()) {
            if (!WithinSceneLimit(it->get<double>(), kMaxSceneScale))
                return build.Fail(ScenePath(where, "scale").Text(), "a scale beyond +-1000");
            const float f = it->get<float>();
            s = {f, f, 1};
        } else {
            r("scale", s);
            // A list of two numbers says nothing about depth, so [2, 3] ends as {2, 3, 1}.
            if (it->is_array() && it->size() == 2) s.z = 1;
            for (float c : {s.x, s.y, s.z}) {
                if (std::fabs(c) > kMaxSceneScale)
                    return build.Fail(ScenePath(where, "scale").Text(), "a scale beyond +-1000");
            }
        }
        t.SetLocalScale(s);
    }
    Vec2 size = t.size();
    r("size", size);
    // Zero is a valid size; only values below it are refused.
    if (size.x < 0 || size.y < 0)
        return build.Fail(ScenePath(where, "size").Text(), "a size cannot be negative");
    t.SetSize(size);
}

// The members an object description may have.
constexpr std::string_view kObjectFields[] = {"name",  "tag",  "active",     "position", "rotation",
                                              "scale", "size", "components", "children", "comment"};

// Returns nullptr only for the refusals made before the object is created. Later problems are
// recorded in build and the half-built object is still returned, so the caller can destroy it.
GameObject* BuildNode(ObjectTree& objects, const Json& def, const ScenePath& where,
                      GameObject* parent, SceneBuild& build, int depth) {
    const auto fail = [&](std::string_view field, const std::string& message) {
        build.Fail(ScenePath(where, field).Text(), message);
    };
    // The entry points pass depth 1, so 256 levels are built and the 257th is refused.
    if (depth > kMaxSceneDepth) {
        // Each level costs stack and a longer path text: refuse before either runs out.
        build.Fail(Excerpt(where.Text()),
                   "objects nest deeper than " + std::to_string(kMaxSceneDepth) + " levels");
        return nullptr;
    }
    if (!def.is_object()) {
        build.Fail(where.Text(), "expected an object description");
        return nullptr;
    }
    auto nameIt = def.find("name");
    if (nameIt == def.end() || !nameIt->is_string() ||
        nameIt->get_ref<const std::string&>().empty()) {
        fail("name", "every object needs a name");
        return nullptr;
    }
    const std::string& name = nameIt->get_ref<const std::string&>();
    if (name.find('/') != std::string::npos) {
        fail("name", "a name cannot hold '/'");
        return nullptr;
    }
    GameObject* o = objects.CreateObject(name, parent);
    // A misspelt field fails the build instead of being silently ignored.
    for (auto it = def.begin(); it != def.end(); ++it) {
        bool ok = false;
        for (std::string_view k : kObjectFields)
            ok = ok || it.key() == k;
        if (!ok) build.Fail(where.Text() + "/" + Excerpt(it.key()), "unknown field");
    }
    if (auto it = def.find("tag"); it != def.end()) {
        if (!it->is_string())
            fail("tag", "expected a text");
        else
            o->SetTag(it->get<std::string>());
    }
    ReadTransform(def, *o, where, build);
    if (auto it = def.find("components"); it != def.end()) {
        if (!it->is_array()) {
            fail("components", "expected a list");
        } else {
            const ScenePath components(where, "components");
            for (std::size_t i = 0; i < it->size(); ++i) {
                const Json& c = (*it)[i];
                const ScenePath cw(components, i);
                // An entry that is not an object yields end() as well, so the one test below
                // covers both a wrong kind of entry and a missing type.
                const auto typeIt = c.is_object() ? c.find("type") : c.end();
                if (typeIt == c.end() || !typeIt->is_string()) {
                    build.Fail(cw.Text(), "a component needs a \"type\"");
                    continue;
                }
                const std::string& type = typeIt->get_ref<const std::string&>();
                const ComponentType* info = ComponentRegistry::Find(type);
                if (!info) {
                    build.Fail(ScenePath(cw, "type").Text(),
                               "unknown component type " + Excerpt(type));
                    continue;
                }
                Component* comp = info->add(*o);
                ConfigReader r(c, cw, build);
                // A component without the field is enabled. The flag is set before configure runs.
                bool enabled = true;
                r("enabled", enabled);
                comp->SetEnabled(enabled);
                info->configure(*comp, r);
                // The type was read straight from the JSON and not through r, so it has to be
                // named here as a known field.
                r.CheckUnknown({"type"});
            }
        }
    }
    if (auto it = def.find("children"); it != def.end()) {
        if (!it->is_array()) {
            fail("children", "expected a list");
        } else {
            const ScenePath children(where, "children");
            for (std::size_t i = 0; i < it->size(); ++i) {
                // The result can be dropped: a built child hangs under o and goes with it, and a
                // refused one has already recorded its failure.
                BuildNode(objects, (*it)[i], ScenePath(children, i), o, build, depth + 1);
                // The first error ends the build; the rest of a huge file need not be read.
                if (build.failed()) break;
            }
        }
    }
    // Activity last, so the subtree's flags settle once.
    if (auto it = def.find("active"); it != def.end()) {
        if (!it->is_boolean())
            fail("active", "expected true or false");
        else
            o->SetActive(it->get<bool>());
    }
    return o;
}

}  // namespace

// The name is joined as it stands; SceneManagerState turns down names holding '/' or ".." before
// it reads the file.
std::filesystem::path SceneFilePath(const std::filesystem::path& assetDir,
                                    const std::string& name) {
    return assetDir / "scenes" / (name + ".json");
}

// Called on a worker during a scene's preparation as well as on the main thread, so it must not
// touch the world's state.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // With the error code overload a file system error does not throw; it is reported as a missing
    // file.
    if (!std::filesystem::exists(file, ec)) {
        error = file.string() + ": no such file";
        return std::nullopt;
    }
    std::string why;
    auto text = Files::ReadAll(file, &why);
    if (!text) {
        error = why;
        return std::nullopt;
    }
    auto json = ParseJson(*text, &why);
    if (!json) error = file.string() + ": not valid JSON (" + why + ")";
    return json;
}

SceneLoadResult BuildScene(ObjectTree& objects, const std::filesystem::path& assetDir,
                           const Json& scene, const std::string& source) {
    SceneLoadResult result;
    SceneBuild build(objects, assetDir, source);
    build.SetDocument(&scene);
    // Suspended before the first object exists, so no component runs in a half-built scene. Each
    // way out needs a matching resume.
    objects.SuspendLifecycle();
    // The order of the tests matters: operator[] on a const object requires the key to exist, so
    // contains comes first.
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        build.Fail("", "a scene file holds {\"objects\": [...]}");
    } else {
        for (auto it = scene.begin(); it != scene.end(); ++it) {
            if (it.key() != "objects" && it.key() != "comment")
                build.Fail("/" + Excerpt(it.key()), "unknown field");
        }
        const Json& descriptions = scene["objects"];
        const ScenePath objectsPath("/objects");
        for (std::size_t i = 0; i < descriptions.size(); ++i) {
            // An object returned after a failure is kept in the list too, since the cleanup below
            // destroys only what is listed there.
            if (GameObject* o = BuildNode(objects, descriptions[i], ScenePath(objectsPath, i),
                                          nullptr, build, 1)) {
                result.roots.push_back(o);
            }
        }
        // Fixups wait until all the roots are built, and are skipped when the description already
        // failed.
        if (!build.failed()) build.RunFixups();
    }
    if (build.failed()) {
        // Destroyed while the lifecycle is still suspended, so nothing of the failed scene wakes
        // when it resumes with an empty list.
        for (GameObject* r : result.roots)
            objects.DestroyImmediate(r);
        result.roots.clear();
        objects.ResumeLifecycle({});
        result.error = build.error();
        return result;
    }
    // The lifecycle stays suspended here: Switch first destroys the leaving roots, then resumes it
    // with these new ones.
    result.ok = true;
    return result;
}

GameObject* BuildObject(ObjectTree& objects, const std::filesystem::path& assetDir,
                        const Json& definition, const std::string& source, GameObject* parent,
                        std::string& error) {
    SceneBuild build(objects, assetDir, source);
    build.SetDocument(&definition);
    objects.SuspendLifecycle();
    // The definition is the whole document, so its path starts out empty.
    GameObject* o = BuildNode(objects, definition, ScenePath(""), parent, build, 1);
    // Set before the fixups run; o is nullptr when the description was refused outright.
    build.SetLocalRoot(o);
    if (!build.failed()) build.RunFixups();
    if (build.failed()) {
        if (o) objects.DestroyImmediate(o);
        objects.ResumeLifecycle({});
        error = build.error();
        return nullptr;
    }
    objects.ResumeLifecycle({o});
    return o;
}

// Without a current scene state or with an empty prefab this returns nullptr quietly; a failed
// build is also logged.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent) {
    SceneManagerState* scenes = Current<SceneManagerState>::Get();
    if (!scenes || prefab.empty()) return nullptr;
    std::string error;
    GameObject* o = BuildObject(scenes->objects(), scenes->assetDir(), *prefab.definition,
                                prefab.source, parent, error);
    if (!o) Log::Error("Could not build " + prefab.source + ": " + error);
    return o;
}

}  // namespace henna
