/*
 * Turns a world into a JSON tree and writes it to a file as indented text. The tree is built
 * object by object: an object's rectangle and components are filled in, then its numbers are
 * tidied in one recursive pass before it joins the list. Rectangles all go through the world's one
 * camera, so they share one set of screen coordinates. The JSON type keeps keys in insertion
 * order, so the order of the assignments is the order in the output.
 */
#include "engine/tools/SceneDump.h"

#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/input/Camera.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/records/FloatText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/OutputTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

namespace henna {
namespace {

using J = nlohmann::ordered_json;

/// Engine values are floats; writing them as the shortest text that reads back as the same
/// float keeps 0.1f as 0.1 instead of 0.10000000149011612.
void TidyFloats(J& j) {
    // Works in place and recurses through arrays and objects; integers, strings, booleans and null
    // pass through untouched.
    if (j.is_number_float()) {
        const float f = static_cast<float>(j.get<double>());
        const double tidy = std::strtod(FloatText(f).c_str(), nullptr);
        // A whole value becomes an integer, so 540.0 prints as 540, while 512.5 stays a float.
        if (tidy == static_cast<double>(static_cast<int64_t>(tidy)) && std::abs(tidy) < 1e15)
            j = static_cast<int64_t>(tidy);
        else
            j = tidy;
    } else if (j.is_structured()) {
        for (auto& e : j)
            TidyFloats(e);
    }
}

// Maps two opposite corners and takes the size as their difference: corners at (20, 700) and (100,
// 820) give width 80 and height 120. The center is mapped on its own and handed back through the
// reference, so callers must store it after this call.
J ScreenRect(const Camera& camera, const Rect& r, J& center) {
    const Vec3 topLeft = camera.WorldToScreenPoint({r.left(), r.top(), 0});
    const Vec3 bottomRight = camera.WorldToScreenPoint({r.right(), r.bottom(), 0});
    const Vec3 c = camera.WorldToScreenPoint({r.center.x, r.center.y, 0});
    center = J::array({c.x, c.y});
    return J{{"x", topLeft.x},
             {"y", topLeft.y},
             {"width", bottomRight.x - topLeft.x},
             {"height", bottomRight.y - topLeft.y}};
}

// Type and enabled are written for every component; the cast chain then adds extras for the first
// class that matches.
J DumpComponent(Component& c, const Camera& camera) {
    J out;
    out["type"] = std::string(c.typeName());
    out["enabled"] = c.enabled();
    if (auto* image = dynamic_cast<Image*>(&c)) {
        // Null marks an image without a sprite, so the key is present either way.
        out["sprite"] = image->sprite.empty() ? J(nullptr) : J(image->sprite.name);
        out["color"] = J::array({image->color.r, image->color.g, image->color.b, image->color.a});
        out["alpha"] = image->color.a;
        out["fillAmount"] = image->fillAmount;
        out["raycastTarget"] = image->raycastTarget;
    } else if (auto* text = dynamic_cast<Text*>(&c)) {
        out["text"] = text->text;
    } else if (auto* button = dynamic_cast<Button*>(&c)) {
        out["interactable"] = button->interactable;
    } else if (auto* audio = dynamic_cast<AudioSource*>(&c)) {
        out["playing"] = audio->isPlaying();
    } else if (auto* box = dynamic_cast<BoxCollider2D*>(&c)) {
        // A box stops at this branch and reports isTrigger; other colliders fall to the next one,
        // which gives rectangle and center alone.
        out["isTrigger"] = box->isTrigger;
        J center;
        out["rect"] = ScreenRect(camera, box->worldRect(), center);
        out["center"] = center;
    } else if (auto* collider = dynamic_cast<Collider2D*>(&c)) {
        J center;
        out["rect"] = ScreenRect(camera, collider->worldRect(), center);
        out["center"] = center;
    }
    // A type that is not registered, or has no write function, still appears with what was
    // gathered above. An empty result adds no "fields" key.
    if (const ComponentType* type = ComponentRegistry::Find(c.typeName()); type && type->write) {
        ConfigWriter writer;
        type->write(c, writer);
        if (!writer.json().empty()) out["fields"] = std::move(writer.json());
    }
    return out;
}

}  // namespace

nlohmann::ordered_json DumpScene(World& world) {
    const Camera& camera = world.camera();
    J root;
    root["scene"] = world.scenes().activeScene();
    root["frame"] = world.time().frameCount;
    root["time"] = world.time().time;
    root["screen"] = J{{"width", camera.screenSize().x},
                       {"height", camera.screenSize().y},
                       {"scale", camera.scale()},
                       {"offsetX", camera.offset().x},
                       {"offsetY", camera.offset().y}};
    TidyFloats(root["screen"]);
    J objects = J::array();
    world.ForEachObject(
        [&](GameObject& o) {
            // An object already marked for destruction is left out, although the walk can still
            // reach it.
            if (o.destroyPending()) return;
            J obj;
            obj["path"] = o.Path();
            obj["tag"] = o.tag();
            obj["activeSelf"] = o.activeSelf();
            obj["activeInHierarchy"] = o.activeInHierarchy();
            obj["keptAcrossLoads"] = o.keptAcrossLoads();
            J center;
            obj["rect"] = ScreenRect(camera, o.transform().worldRect(), center);
            obj["center"] = center;
            J components = J::array();
            for (std::size_t i = 0; i < o.componentCount(); ++i)
                components.push_back(DumpComponent(*o.component(i), camera));
            obj["components"] = std::move(components);
            // Runs after the components are attached, so it also reaches the floats nested in
            // their rectangles and fields.
            TidyFloats(obj);
            objects.push_back(std::move(obj));
        },
        true);
    root["objects"] = std::move(objects);
    return root;
}

// The text is complete in memory before the target is checked and written, and `error` is set only
// when false is returned. The replace handler matters because the library's default throws on
// invalid UTF-8.
bool WriteSceneDump(World& world, const std::filesystem::path& file, std::string& error) {
    // A text of the game that is not valid UTF-8 is shown with replacement marks, not refused.
    const std::string text =
        DumpScene(world).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
        "\n";
    // Written by replacing what is at the name: only ever a file of ours.
    if (std::string refused; !CheckOutputTarget(file, refused)) {
        error = "cannot write the scene dump: " + refused;
        return false;
    }
    std::string why;
    if (!Files::WriteAtomic(file, text, &why)) {
        error = "cannot write the scene dump " + Excerpt(file.string()) + ": " + why;
        return false;
    }
    return true;
}

}  // namespace henna
