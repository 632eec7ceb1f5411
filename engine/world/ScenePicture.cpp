/*
 * Draws a world through an installed painter and turns the result into PNG data. The painter hands
 * back an encoder, which is the second half of the work: RenderPng posts it as a background job,
 * RenderPngNow runs it on the spot. Painter and preparer are process-wide, and a painter has to be
 * set before a picture can be made.
 */
#include "engine/world/ScenePicture.h"

#include <memory>

namespace henna {
namespace {

// Held inside the function so that it is built on first use, whichever file's start-up code asks
// first. It is empty until SetPainter is called.
ScenePicture::Painter& InstalledPainter() {
    static ScenePicture::Painter painter;
    return painter;
}

ScenePicture::Preparer& InstalledPreparer() {
    static ScenePicture::Preparer preparer;
    return preparer;
}

ScenePicture::Encoder Paint(const World& world, const ScenePictureRequest& request,
                            std::string& error) {
    ScenePicture::Encoder encoder;
    std::string reason;
    if (const ScenePicture::Painter& painter = InstalledPainter()) {
        encoder = painter(world, request, reason);
    } else {
        reason = "this build draws no pictures (no window backend)";
    }
    // An encoder means success, so a reason the painter left beside one is ignored.
    if (!encoder) error = reason.empty() ? "the picture could not be drawn" : reason;
    return encoder;
}

}  // namespace

void ScenePicture::SetPainter(Painter painter) {
    InstalledPainter() = std::move(painter);
}

void ScenePicture::SetPreparer(Preparer preparer) {
    InstalledPreparer() = std::move(preparer);
}

bool ScenePicture::Prepare(const World& world, const ScenePictureRequest& request) {
    const Preparer& preparer = InstalledPreparer();
    // With no preparer installed there is nothing to wait for, which counts as ready.
    return !preparer || preparer(world, request);
}

bool ScenePicture::Available() {
    return static_cast<bool>(InstalledPainter());
}

// Drawing is done before this returns, and only the encoding is posted. False means the drawing
// failed and `ready` won't be called; true doesn't promise a PNG, as encoding can still fail and
// is then reported through `ready`.
bool ScenePicture::RenderPng(const World& world, const ScenePictureRequest& request, PngReady ready,
                             std::string* error, ReportAt at) {
    std::string reason;
    Encoder encoder = Paint(world, request, reason);
    if (!encoder) {
        if (error) *error = reason;
        return false;
    }
    struct Encoded {
        std::optional<std::string> png;
        std::string error;
    };
    // Shared by both callbacks: the first fills it, the second reads it, and it lives as long as
    // either does.
    auto encoded = std::make_shared<Encoded>();
    Background::Post(
        Lane::Pictures,
        [encoded, encoder = std::move(encoder)] {
            encoded->png = encoder(encoded->error);
            if (!encoded->png && encoded->error.empty())
                encoded->error = "the picture could not be encoded";
        },
        [encoded, ready = std::move(ready)] {
            if (!encoded->png && encoded->error.empty())
                encoded->error = "the picture could not be encoded";
            if (ready) ready(std::move(encoded->png), encoded->error);
        },
        at);
    return true;
}

std::optional<std::string> ScenePicture::RenderPngNow(const World& world,
                                                      const ScenePictureRequest& request,
                                                      std::string* error) {
    std::string reason;
    std::optional<std::string> png;
    if (Encoder encoder = Paint(world, request, reason)) png = encoder(reason);
    if (!png && error) *error = reason.empty() ? "the picture could not be encoded" : reason;
    return png;
}

}  // namespace henna
