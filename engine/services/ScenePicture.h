// ScenePicture: a picture of the running scene as PNG bytes, for the game to keep.
//
// The game says what to draw (some subtrees of the scene, leaving others out) and at which
// size; the window backend installs the painter that draws it offscreen with the software
// renderer, so it works headless and without a display. Without a painter (a build without
// the window backend) every request fails with a reason. Main thread only.
//
//   ScenePictureRequest request;
//   request.roots = {stage};            // only the stage, nothing kept across loads
//   request.hidden = {finalPanel};      // and not its panel
//   std::string error;
//   if (auto png = ScenePicture::RenderPng(world, request, &error)) Files::WriteAtomic(f, *png);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace henna {

class World;
class GameObject;

struct ScenePictureRequest {
    Vec2 size{1080, 1920};                  ///< pixels; the canvas is scaled to fit
    std::vector<const GameObject*> roots;   ///< draw only these subtrees (empty: the whole scene)
    std::vector<const GameObject*> hidden;  ///< leave these subtrees out
};

class ScenePicture {
  public:
    /// Draws `request` of `world` and returns the PNG file's bytes, or nothing with `error` set.
    using Painter = std::function<std::optional<std::string>(
        const World& world, const ScenePictureRequest& request, std::string& error)>;

    /// Installs the painter for every later request; an empty function removes it.
    static void SetPainter(Painter painter);
    /// True when a painter is installed.
    [[nodiscard]] static bool Available();
    /// The picture, or nothing (with the reason in `error`) when it could not be drawn.
    [[nodiscard]] static std::optional<std::string> RenderPng(const World& world,
                                                              const ScenePictureRequest& request,
                                                              std::string* error = nullptr);
};

}  // namespace henna
