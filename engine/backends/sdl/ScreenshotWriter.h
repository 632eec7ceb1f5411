// ScreenshotWriter: one picture of every scene, DIR/<Scene>.png, showing what a player sees
// once it has settled.
//
// The running scene is drawn offscreen (software renderer, 540 x 960). It counts as settled
// while no tween that ends by itself is running on a shown object or announced to come (a
// pop-in, buttons waiting their turn, a coin flying; looping ones, such as a breathing
// button or a swaying lantern, do not count), nothing covers
// the whole canvas that did not when it loaded (a loading panel, a full-screen ad or window)
// and the pointer is up. Its picture is written
//   - at the first settled frame from kSettleSeconds (frame time, unscaled) after it loaded,
//     which leaves time for what a scene shows a moment after it starts (a final panel);
//   - when it is left (or the run ends) before that, or has not settled by kLongestWaitSeconds:
//     the last settled picture taken of it, else the last one taken while nothing new covered
//     it. Pictures are taken in its first frame, at every frame it becomes settled and every
//     kInterimSeconds while it stays so, or while it has never settled and nothing covers it.
// Each scene name is written once, at its first visit. Works headless and windowed.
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
    static constexpr double kLongestWaitSeconds = 10.0;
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
    bool haveSettled_ = false;  // ... and it was taken while the scene was settled
    bool wasSettled_ = false;   // the scene was settled at the frame before
};

/// How many images drawn now cover (nearly) the whole canvas, mostly opaque.
[[nodiscard]] int FullCanvasCovers(const World& world);
/// True while no tween that ends by itself runs on a shown object, nor is announced.
[[nodiscard]] bool AnimationsSettled(World& world);

}  // namespace henna::sdl
