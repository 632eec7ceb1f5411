/*
 * Draws requested scenes on offscreen canvases and hands back encoders for the results. Prepare
 * and Paint turn a request into the same canvas and the same filter, so what one readies the other
 * draws with. Install registers both as callbacks that hold a bare pointer to the painter, which
 * is why destruction uninstalls them.
 */
#include "engine/backends/sdl/ScenePainter.h"

#include <cmath>
#include <memory>

#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/backends/sdl/WorldRenderer.h"

namespace henna::sdl {
namespace {

// Bigger than any photo needs; refuses sizes that would exhaust memory.
constexpr int kMaxSide = 8192;
// Pictures made into textures per preparation, at most: about 4 MB of pixels to copy, so a
// frame that prepares stays short.
constexpr std::size_t kPreparedPixelsPerCall = 1u << 20;

}  // namespace

ScenePainter::ScenePainter(ArtLibrary& art, FontLibrary& fonts) : art_(art), fonts_(fonts) {}

ScenePainter::~ScenePainter() {
    Uninstall();
}

// Sizes are checked before the map is touched, so a refused one, such as 8193 x 100, leaves no
// entry. A canvas that fails to come up stays in the map, and later calls for its size report the
// error without building it again.
OffscreenCanvas* ScenePainter::CanvasFor(int w, int h, std::string& error) {
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        error = "a picture of " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels cannot be drawn";
        return nullptr;
    }
    auto& canvas = canvases_[{w, h}];
    if (!canvas)
        canvas = std::make_unique<OffscreenCanvas>(
            art_, fonts_, Vec2{static_cast<float>(w), static_cast<float>(h)}, CanvasUse::OneOff);
    if (!canvas->ok()) {
        error = "the offscreen renderer could not be made";
        return nullptr;
    }
    return canvas.get();
}

namespace {

DrawFilter FilterOf(const ScenePictureRequest& request) {
    DrawFilter filter;
    filter.roots = request.roots;
    filter.hidden.insert(request.hidden.begin(), request.hidden.end());
    return filter;
}

}  // namespace

bool ScenePainter::Prepare(const World& world, const ScenePictureRequest& request) {
    std::string error;
    OffscreenCanvas* canvas = CanvasFor(static_cast<int>(std::lround(request.size.x)),
                                        static_cast<int>(std::lround(request.size.y)), error);
    // Returning false would tell the caller that work is still pending, for a canvas it cannot
    // get.
    if (!canvas) return true;  // nothing to get ready: the picture will fail to draw
    const DrawFilter filter = FilterOf(request);
    return canvas->Prepare(world, &filter, kPreparedPixelsPerCall);
}

ScenePicture::Encoder ScenePainter::Paint(const World& world, const ScenePictureRequest& request,
                                          std::string& error) {
    // Rounds exactly as Prepare does, or the two would reach different canvases: a width of 639.5
    // means 640 in both.
    OffscreenCanvas* canvas = CanvasFor(static_cast<int>(std::lround(request.size.x)),
                                        static_cast<int>(std::lround(request.size.y)), error);
    if (!canvas) return {};
    const DrawFilter filter = FilterOf(request);
    canvas->Render(world, &filter);
    std::shared_ptr<const TakenPicture> taken = canvas->Take();
    if (!taken) {
        error = "the picture could not be copied";
        return {};
    }
    // The encoder shares ownership of the taken pixels, so they live as long as any copy of it.
    return [taken](std::string& why) { return taken->EncodePng(why); };
}

void ScenePainter::Install(bool prepareAhead) {
    ScenePicture::SetPainter([this](const World& world, const ScenePictureRequest& request,
                                    std::string& error) { return Paint(world, request, error); });
    if (prepareAhead) {
        ScenePicture::SetPreparer([this](const World& world, const ScenePictureRequest& request) {
            return Prepare(world, request);
        });
    } else {
        // Clears a preparer left by an earlier Install that did prepare ahead.
        ScenePicture::SetPreparer({});
    }
    installed_ = true;
}

void ScenePainter::Uninstall() {
    // Without this check, destroying a painter that was never installed would clear the callbacks
    // of another that is.
    if (!installed_) return;
    ScenePicture::SetPainter({});
    ScenePicture::SetPreparer({});
    installed_ = false;
}

}  // namespace henna::sdl
