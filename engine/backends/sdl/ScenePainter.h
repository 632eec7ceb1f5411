// ScenePainter: draws ScenePicture requests offscreen with the software renderer.
//
// Install() makes it the engine's ScenePicture painter; a canvas is kept per picture size,
// so taking another photo reuses the first one's. Each picture is drawn once, so the canvas
// makes no resized copies of pictures while it draws; installed to prepare ahead, it has them
// made on workers beforehand (ScenePicture::Prepare), so every photo draws quickly and the
// same. A picture is handed over as a copy of its pixels, which the encoder owns: the next
// photo can be drawn while the last one is still being encoded. Needs no display.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/world/ScenePicture.h"

namespace henna::sdl {

class ArtLibrary;
class FontLibrary;
class OffscreenCanvas;

class ScenePainter {
  public:
    /// The libraries must outlive the painter.
    ScenePainter(ArtLibrary& art, FontLibrary& fonts);
    ~ScenePainter();
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    /// Draws the request and returns the encoder of its picture, or an empty one with `error`.
    ScenePicture::Encoder Paint(const World& world, const ScenePictureRequest& request,
                                std::string& error);
    /// Gets the next Paint of the request ready, a little each call (ScenePicture::Prepare).
    bool Prepare(const World& world, const ScenePictureRequest& request);
    /// Makes this the painter of ScenePicture until Uninstall (or destruction); with
    /// `prepareAhead` it also gets pictures ready ahead (a window, whose frames must not wait;
    /// a headless run draws them at the tap instead).
    void Install(bool prepareAhead = false);
    void Uninstall();

  private:
    /// The canvas for pictures of that size, made on first use; nullptr with `error` set.
    OffscreenCanvas* CanvasFor(int w, int h, std::string& error);

    ArtLibrary& art_;
    FontLibrary& fonts_;
    std::map<std::pair<int, int>, std::unique_ptr<OffscreenCanvas>> canvases_;
    bool installed_ = false;
};

}  // namespace henna::sdl
