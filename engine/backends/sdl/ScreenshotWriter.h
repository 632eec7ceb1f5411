// ScreenshotWriter: one picture of every scene, DIR/<Scene>.png, taken once it has settled.
//
// The rule: a scene has settled when kSettleSeconds of frame time (unscaled, so a paused game
// still settles) have passed since it was loaded and the pointer is up; it is then drawn
// offscreen (software renderer, 540 x 960) and written. A scene left before it settled keeps
// the last picture taken of it: one is taken right after it loads and then every
// kInterimSeconds. Each scene name is written once, at its first visit; `Finish` writes the
// running scene at the end of a run if it has no picture yet. Works headless and windowed.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace henna {
class World;
}

namespace henna::sdl {

class ArtLibrary;
class FontLibrary;
class OffscreenCanvas;

class ScreenshotWriter {
  public:
    static constexpr double kSettleSeconds = 3.5;
    static constexpr double kInterimSeconds = 0.5;

    /// Pictures go to `folder` (made if missing); the libraries must outlive the writer.
    ScreenshotWriter(std::filesystem::path folder, ArtLibrary& art, FontLibrary& fonts);
    ~ScreenshotWriter();
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    /// Makes the folder; false with `error` set when it cannot be made or written to.
    bool Prepare(std::string& error);
    /// Call after every frame.
    void AfterFrame(World& world);
    /// Call once when the run ends.
    void Finish(World& world);
    /// Scene names written so far.
    [[nodiscard]] const std::set<std::string>& written() const { return written_; }

  private:
    void Take(World& world);
    void Write(const std::string& scene);

    std::filesystem::path folder_;
    std::unique_ptr<OffscreenCanvas> canvas_;
    std::set<std::string> written_;
    std::set<std::string> done_;  // written or failed: not tried again
    std::string scene_;           // the scene being watched
    std::size_t loads_ = 0;       // scene switches seen (a reload of the same name counts)
    double sinceLoad_ = 0.0;      // frame time since it loaded
    double sinceTaken_ = 0.0;     // frame time since the last interim picture
    bool haveInterim_ = false;    // the canvas holds a picture of `scene_`
};

}  // namespace henna::sdl
