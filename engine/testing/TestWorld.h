// TestWorld: a headless world for tests, with everything a test wants to look at.
//
//   TestWorld tw;                      // fresh data folder, log and analytics captured
//   GameObject* o = tw.Create("Tool");
//   tw.Press({100, 200}); tw.DragTo({300, 200}); tw.Release();
//   tw.StepSeconds(2.0);
//   EXPECT_TRUE(tw.log().Contains("..."));
//
// Canvas points and screen pixels coincide (540 x 960 screen), so positions read the same.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerRouter.h"
#include "engine/services/Analytics.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/world/World.h"

namespace henna {

struct TestWorldOptions {
    std::filesystem::path assetDir;  ///< empty: the project's assets folder
    std::filesystem::path dataDir;   ///< empty: a new temporary folder, removed afterwards
    bool quietLog = true;            ///< keep standard error clean
};

class TestWorld {
  public:
    explicit TestWorld(TestWorldOptions options = {});
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    [[nodiscard]] World& world() { return *world_; }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return dataDir_; }

    /// Runs `frames` headless frames of 1/60 s.
    void Step(int frames = 1);
    /// Runs frames until `seconds` of real (frame) time have passed.
    void StepSeconds(double seconds);
    /// Loads a scene at once, as the game's first scene is loaded; false when it failed.
    bool LoadScene(const std::string& name);

    GameObject* Create(std::string name, GameObject* parent = nullptr);
    [[nodiscard]] GameObject* Find(std::string_view path) const;

    /// Pointer input at canvas points; each call runs one frame so the event is dispatched.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    /// Moves in `steps` frames from the last position to `point`.
    void DragTo(Vec2 point, int steps = 8);
    void Release();
    void Tap(Vec2 point);
    /// Taps the centre of an object's rectangle.
    void TapObject(const GameObject* object);
    /// Plays frames until `object` has popped in: it is shown and neither it nor a parent
    /// runs a tween that ends (looping ones, such as a breathing button, do not count). What
    /// covers it is left alone. False when that has not happened within `seconds` of real
    /// frame time.
    bool WaitUntilTappable(const GameObject* object, double seconds = 5.0);
    /// Queues an event of pointer `pointerId` (fingers are 1, 2, ...) at a canvas point, to be
    /// dispatched in the next frame: for several fingers at once. Runs no frame itself.
    void PushPointer(PointerKind kind, Vec2 point, int pointerId);
    /// Presses on `from`'s centre, drags to `to`'s centre, releases.
    void DragObjectOnto(const GameObject* from, Vec2 to, int steps = 8);
    [[nodiscard]] static Vec2 CenterOf(const GameObject* object);

    [[nodiscard]] LogCapture& log() { return *log_; }
    [[nodiscard]] AnalyticsCapture& analytics() { return *analytics_; }
    [[nodiscard]] UrlCapture& urls() { return *urls_; }
    /// Every scene the world switched to, in order.
    [[nodiscard]] const std::vector<std::string>& sceneLoads();
    /// Whole text of a file in the data folder ("" when missing), once every write asked for
    /// so far is done (the file worker's reports run first).
    [[nodiscard]] std::string ReadDataFile(const std::string& name) const;

  private:
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<AnalyticsCapture> analytics_;
    std::unique_ptr<UrlCapture> urls_;
    std::unique_ptr<World> world_;
    Vec2 pointer_{};
};

}  // namespace henna
