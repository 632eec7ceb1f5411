// ScreenshotWriter: one picture of every scene, DIR/<Scene>.png, taken once it has settled.
//
// The rule: pictures of the running scene are taken offscreen (software renderer, 540 x 960)
// right after it loads, in its first frame and then every kInterimSeconds of frame time
// (unscaled, so a paused game still settles). The scene's picture is written
//   - once kSettleSeconds have passed since it loaded, at a frame with the pointer up; or
//   - when the scene is left sooner, or the run ends first: the last picture taken.
// While something covers the whole canvas that did not at the start (a loading panel, a
// full-screen ad), no picture is taken and none is written: the scene's picture shows the
// scene, not what hides it (the last picture from before the cover is used if the scene is
// left while covered). Each scene name is written once, at its first visit. Works headless
// and windowed.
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
    static constexpr double kInterimSeconds = 0.25;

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
    int framesSinceLoad_ = 0;
    int coversAtLoad_ = 0;      // full-canvas images drawn when the scene loaded
    double sinceLoad_ = 0.0;    // frame time since it loaded
    double sinceTaken_ = 0.0;   // frame time since the last picture
    bool haveInterim_ = false;  // the canvas holds a picture of `scene_`
};

/// How many images drawn now cover (nearly) the whole canvas, mostly opaque.
[[nodiscard]] int FullCanvasCovers(const World& world);

}  // namespace henna::sdl
