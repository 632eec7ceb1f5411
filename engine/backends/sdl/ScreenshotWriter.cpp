#include "engine/backends/sdl/ScreenshotWriter.h"

#include <unistd.h>

#include <system_error>

#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/input/Camera.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/OutputTarget.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"

namespace henna::sdl {
namespace {

// An image counts as covering the canvas from this share of its area and this opacity.
constexpr float kCoverShare = 0.9f;
constexpr float kCoverAlpha = 0.5f;

}  // namespace

int FullCanvasCovers(const World& world) {
    const float canvasArea = Camera::kCanvasSize.x * Camera::kCanvasSize.y;
    int covers = 0;
    world.ForEachObject(
        [&](GameObject& o) {
            const Image* image = o.GetComponent<Image>();
            if (!image || !image->enabled() || !(image->color.a > kCoverAlpha)) return;
            const Rect r = o.transform().worldRect();
            const float w = std::min(r.right(), Camera::kCanvasSize.x) - std::max(r.left(), 0.0f);
            const float h = std::min(r.bottom(), Camera::kCanvasSize.y) - std::max(r.top(), 0.0f);
            if (w > 0 && h > 0 && w * h >= kCoverShare * canvasArea) ++covers;
        },
        false);
    return covers;
}

bool AnimationsSettled(World& world) {
    return world.tweens().Settled();
}

ScreenshotWriter::ScreenshotWriter(std::filesystem::path folder, ArtLibrary& art,
                                   FontLibrary& fonts)
    : folder_(std::move(folder)), canvas_(std::make_unique<OffscreenCanvas>(art, fonts)) {}

ScreenshotWriter::~ScreenshotWriter() = default;

bool ScreenshotWriter::Prepare(std::string& error) {
    const std::string folder = Excerpt(folder_.string());
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec || !std::filesystem::is_directory(folder_, ec)) {
        error = "screenshot folder " + folder + " cannot be made" +
                (ec ? ": " + ec.message() : std::string());
        return false;
    }
    // A picture replaces what is at its name: a device, FIFO or folder there stops the run
    // before it starts rather than being replaced (or, for a FIFO, waited on) later.
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().extension() != ".png") continue;
        if (std::string why; !CheckOutputTarget(it->path(), why)) {
            error = "the folder cannot hold the screenshots: " + why;
            return false;
        }
    }
    std::string why;
    const auto probe = folder_ / (".henna-write-test." + std::to_string(::getpid()));
    if (!Files::WriteAtomicNew(probe, "", &why)) {
        error = "screenshot folder " + folder + " is not writable";
        return false;
    }
    (void)Files::Delete(probe);
    if (!canvas_->ok()) {
        error = "the offscreen renderer for screenshots could not be made";
        return false;
    }
    return true;
}

void ScreenshotWriter::AfterFrame(World& world) {
    const auto& history = world.scenes().history();
    if (history.size() != loads_) {
        // A new scene (or the same one again) has just been built: the one before it is gone,
        // and its best picture stands for it.
        if (!scene_.empty() && haveInterim_ && !done_.contains(scene_)) Write(scene_);
        loads_ = history.size();
        scene_ = world.scenes().activeScene();
        framesSinceLoad_ = 0;
        sinceLoad_ = 0.0;
        haveInterim_ = false;
        haveSettled_ = false;
        wasSettled_ = false;
        coversAtLoad_ = FullCanvasCovers(world);
        if (!done_.contains(scene_)) Take(world);
        return;
    }
    if (scene_.empty() || done_.contains(scene_)) return;
    ++framesSinceLoad_;
    const double dt = world.time().unscaledDeltaTime;
    sinceLoad_ += dt;
    sinceTaken_ += dt;
    const bool covered = FullCanvasCovers(world) > coversAtLoad_;
    const bool settled = !covered && !world.pointer().isDown() && AnimationsSettled(world);
    if (settled && sinceLoad_ >= kSettleSeconds) {
        Take(world);
        haveSettled_ = true;
        Write(scene_);
        return;
    }
    if (settled) {
        // The latest settled look, as it becomes so and now and then while it stays so.
        if (!wasSettled_ || sinceTaken_ >= kInterimSeconds) {
            Take(world);
            haveSettled_ = true;
        }
    } else if (!covered && !haveSettled_ &&
               (framesSinceLoad_ == 1 || sinceTaken_ >= kInterimSeconds)) {
        // Until it first settles: the first frame (Start has run, which often shows what the
        // scene is about), then now and then, while nothing new hides it.
        Take(world);
    }
    wasSettled_ = settled;
    if (sinceLoad_ >= kLongestWaitSeconds && haveInterim_) Write(scene_);
}

void ScreenshotWriter::Finish(World& world) {
    const std::string& active = world.scenes().activeScene();
    if (active.empty() || done_.contains(active)) return;
    const bool covered = FullCanvasCovers(world) > coversAtLoad_;
    if (active != scene_ || !haveInterim_ || !covered) Take(world);
    Write(active);
}

void ScreenshotWriter::Take(World& world) {
    canvas_->Render(world);
    sinceTaken_ = 0.0;
    haveInterim_ = true;
}

void ScreenshotWriter::Write(const std::string& scene) {
    const auto file = folder_ / (scene + ".png");
    done_.insert(scene);  // a picture that cannot be written is not retried every frame
    const std::string name = Excerpt(file.string());
    if (std::string why; !CheckOutputTarget(file, why)) {
        Log::Error("Screenshot not written: " + why);
        return;
    }
    std::string error;
    auto png = canvas_->EncodePng(error);
    // Replaced atomically, as the save file is: never a half-written picture, and a link at
    // the name is replaced rather than written through.
    if (!png || !Files::WriteAtomic(file, *png, &error)) {
        Log::Error("Screenshot " + name + " not written: " + error);
        return;
    }
    written_.insert(scene);
    Log::Info("Screenshot " + name);
}

}  // namespace henna::sdl
