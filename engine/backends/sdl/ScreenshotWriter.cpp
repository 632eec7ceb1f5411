#include "engine/backends/sdl/ScreenshotWriter.h"

#include <fstream>
#include <system_error>

#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/core/World.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"

namespace henna::sdl {

ScreenshotWriter::ScreenshotWriter(std::filesystem::path folder, ArtLibrary& art,
                                   FontLibrary& fonts)
    : folder_(std::move(folder)), canvas_(std::make_unique<OffscreenCanvas>(art, fonts)) {}

ScreenshotWriter::~ScreenshotWriter() = default;

bool ScreenshotWriter::Prepare(std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec || !std::filesystem::is_directory(folder_)) {
        error = "screenshot folder " + folder_.string() + " cannot be made" +
                (ec ? ": " + ec.message() : std::string());
        return false;
    }
    const auto probe = folder_ / ".henna-write-test";
    if (!std::ofstream(probe)) {
        error = "screenshot folder " + folder_.string() + " is not writable";
        return false;
    }
    std::filesystem::remove(probe, ec);
    if (!canvas_->ok()) {
        error = "the offscreen renderer for screenshots could not be made";
        return false;
    }
    return true;
}

void ScreenshotWriter::AfterFrame(World& world) {
    const auto& history = world.scenes().history();
    const double dt = world.time().unscaledDeltaTime;
    if (history.size() != loads_) {
        // A new scene (or the same one again) has just been built: the one before it is gone,
        // and the last picture of it stands for it if it never settled.
        if (!scene_.empty() && haveInterim_ && !done_.contains(scene_)) Write(scene_);
        loads_ = history.size();
        scene_ = world.scenes().activeScene();
        sinceLoad_ = 0.0;
        sinceTaken_ = 0.0;
        haveInterim_ = false;
        if (!done_.contains(scene_)) Take(world);
        return;
    }
    if (scene_.empty() || done_.contains(scene_)) return;
    sinceLoad_ += dt;
    sinceTaken_ += dt;
    if (sinceLoad_ >= kSettleSeconds && !world.pointer().isDown()) {
        Take(world);
        Write(scene_);
    } else if (sinceTaken_ >= kInterimSeconds) {
        Take(world);
    }
}

void ScreenshotWriter::Finish(World& world) {
    const std::string& active = world.scenes().activeScene();
    if (active.empty() || done_.contains(active)) return;
    if (active != scene_) {
        scene_ = active;
    }
    Take(world);
    Write(scene_);
}

void ScreenshotWriter::Take(World& world) {
    canvas_->Render(world);
    sinceTaken_ = 0.0;
    haveInterim_ = true;
}

void ScreenshotWriter::Write(const std::string& scene) {
    const auto file = folder_ / (scene + ".png");
    done_.insert(scene);  // a picture that cannot be written is not retried every frame
    if (canvas_->SavePng(file)) {
        written_.insert(scene);
        Log::Info("Screenshot " + file.string());
    }
}

}  // namespace henna::sdl
