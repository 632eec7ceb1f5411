#include "engine/backends/sdl/ScenePainter.h"

#include <cmath>
#include <memory>

#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/backends/sdl/WorldRenderer.h"

namespace henna::sdl {
namespace {

// Bigger than any photo needs; refuses sizes that would exhaust memory.
constexpr int kMaxSide = 8192;

}  // namespace

ScenePainter::ScenePainter(ArtLibrary& art, FontLibrary& fonts) : art_(art), fonts_(fonts) {}

ScenePainter::~ScenePainter() {
    Uninstall();
}

ScenePicture::Encoder ScenePainter::Paint(const World& world, const ScenePictureRequest& request,
                                          std::string& error) {
    const int w = static_cast<int>(std::lround(request.size.x));
    const int h = static_cast<int>(std::lround(request.size.y));
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        error = "a picture of " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels cannot be drawn";
        return {};
    }
    auto& canvas = canvases_[{w, h}];
    if (!canvas)
        canvas = std::make_unique<OffscreenCanvas>(
            art_, fonts_, Vec2{static_cast<float>(w), static_cast<float>(h)}, CanvasUse::OneOff);
    if (!canvas->ok()) {
        error = "the offscreen renderer could not be made";
        return {};
    }
    DrawFilter filter;
    filter.roots = request.roots;
    filter.hidden.insert(request.hidden.begin(), request.hidden.end());
    canvas->Render(world, &filter);
    std::shared_ptr<const TakenPicture> taken = canvas->Take();
    if (!taken) {
        error = "the picture could not be copied";
        return {};
    }
    return [taken](std::string& why) { return taken->EncodePng(why); };
}

void ScenePainter::Install() {
    ScenePicture::SetPainter([this](const World& world, const ScenePictureRequest& request,
                                    std::string& error) { return Paint(world, request, error); });
    installed_ = true;
}

void ScenePainter::Uninstall() {
    if (!installed_) return;
    ScenePicture::SetPainter({});
    installed_ = false;
}

}  // namespace henna::sdl
