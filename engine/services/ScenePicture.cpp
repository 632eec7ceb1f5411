/*
 * Holds one process-wide painter and passes picture requests to it. RenderPng reports a missing
 * painter and a painter that returns nothing in the same way: no picture, and a reason.
 */
#include "engine/services/ScenePicture.h"

namespace henna {
namespace {

ScenePicture::Painter& InstalledPainter() {
    static ScenePicture::Painter painter;
    return painter;
}

}  // namespace

void ScenePicture::SetPainter(Painter painter) {
    InstalledPainter() = std::move(painter);
}

bool ScenePicture::Available() {
    return static_cast<bool>(InstalledPainter());
}

std::optional<std::string> ScenePicture::RenderPng(const World& world,
                                                   const ScenePictureRequest& request,
                                                   std::string* error) {
    std::string reason;
    std::optional<std::string> png;
    if (const Painter& painter = InstalledPainter()) {
        png = painter(world, request, reason);
    } else {
        reason = "this build draws no pictures (no window backend)";
    }
    // Written only on failure; after a success the caller's string keeps what it held.
    if (!png && error) *error = reason.empty() ? "the picture could not be drawn" : reason;
    return png;
}

}  // namespace henna
