// ScenePicture: a picture of the running scene as PNG bytes, for the game to keep.
//
// The game says what to draw (some subtrees of the scene, leaving others out) and at which
// size; the window backend installs the painter that draws it offscreen with the software
// renderer, so it works headless and without a display. Without a painter (a build without
// the window backend) every request fails with a reason.
//
// Only the drawing happens in the frame that asks: the PNG is encoded off the frame (on a
// worker, Background; a build without threads does it at the start of the next frame) and
// handed back on the main thread. Where frames must not wait (a window), Prepare gets a
// picture that will be asked for ready beforehand, so its drawing is quick too.
//
//   ScenePictureRequest request;
//   request.roots = {stage};            // only the stage, nothing kept across loads
//   request.hidden = {finalPanel};      // and not its panel
//   std::string error;
//   if (!ScenePicture::RenderPng(world, request, [](std::optional<std::string> png,
//                                                   const std::string& why) { ... }, &error))
//       ...  // nothing could be drawn: `error` says why, and the callback never runs
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/services/Background.h"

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
    /// A picture already drawn, turned into PNG bytes on any thread; nothing (with `error`
    /// set) on failure. It owns what it encodes.
    using Encoder = std::function<std::optional<std::string>(std::string& error)>;
    /// Draws `request` of `world` now and returns its encoder, or an empty one with `error`.
    using Painter = std::function<Encoder(const World& world, const ScenePictureRequest& request,
                                          std::string& error)>;
    /// Gets a later picture of the request ready, a little each call; true once it is.
    using Preparer = std::function<bool(const World& world, const ScenePictureRequest& request)>;
    /// Takes the PNG bytes, or nothing and why, on the main thread.
    using PngReady = std::function<void(std::optional<std::string> png, const std::string& error)>;

    /// Installs the painter for every later request; an empty function removes it.
    static void SetPainter(Painter painter);
    /// Installs what gets pictures ready ahead (a window's painter); empty: nothing is.
    static void SetPreparer(Preparer preparer);
    /// Gets a picture of `request` ready to be drawn quickly later (its pictures resized on
    /// workers, a few made into textures each call). Call it once a frame while it says false,
    /// now and then afterwards; true when ready or when there is nothing to get ready.
    static bool Prepare(const World& world, const ScenePictureRequest& request);
    /// True when a painter is installed.
    [[nodiscard]] static bool Available();
    /// Draws the picture now and encodes it off the frame; `ready` gets the bytes on the main
    /// thread when done (or exactly a frame later with ReportAt::NextFrame). False, with the
    /// reason in `error` and `ready` never called, when it could not be drawn.
    static bool RenderPng(const World& world, const ScenePictureRequest& request, PngReady ready,
                          std::string* error = nullptr, ReportAt at = ReportAt::WhenDone);
    /// Draws and encodes in the call (benchmarks and tests); nothing with `error` on failure.
    [[nodiscard]] static std::optional<std::string> RenderPngNow(const World& world,
                                                                 const ScenePictureRequest& request,
                                                                 std::string* error = nullptr);
};

}  // namespace henna
