// One picture per scene: taken once the scene has settled with the pointer up, or the last
// one taken of it when it is left sooner; each scene once; the last scene at the end of a run.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>

#include "engine/backends/sdl/ScreenshotWriter.h"
#include "engine/core/Component.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "tests/engine/backends/sdl/RenderFixture.h"
#include "tests/support/TempAssets.h"

namespace henna::sdl {
namespace {

// Moves on to `next` after `after` seconds, as story scenes do.
class SceneHop final : public Component {
  public:
    std::string next;
    float after = 1.0f;
    template <class V>
    void visit(V& v) {
        v("next", next);
        v("after", after);
    }
    void Update() override {
        if (!left_ && Time::time() >= startedAt_ + after) {
            left_ = true;
            SceneManager::LoadScene(next);
        }
    }
    void Start() override { startedAt_ = Time::time(); }

  private:
    double startedAt_ = 0.0;
    bool left_ = false;
};

// Shows `target` when it starts, as a scene controller shows its dialog.
class ShowOnStart final : public Component {
  public:
    Ref<GameObject> target;
    template <class V>
    void visit(V& v) {
        v("target", target);
    }
    void Start() override {
        if (GameObject* t = target.get()) t->SetActive(true);
    }
};

// Grows `target` from nothing to its full size over `time` seconds, starting `at` seconds
// after the scene starts, as a panel's pop-in does (or back and forth for ever, `loops`).
class GrowAt final : public Component {
  public:
    Ref<GameObject> target;
    float at = 0.0f;
    float time = 1.0f;
    bool loops = false;
    template <class V>
    void visit(V& v) {
        v("target", target);
        v("at", at);
        v("time", time);
        v("loops", loops);
    }
    void Start() override { startedAt_ = Time::time(); }
    void Update() override {
        GameObject* t = target.get();
        if (started_ || !t || Time::time() < startedAt_ + at) return;
        started_ = true;
        t->transform().SetLocalScale({0, 0, 1});
        Tween::ScaleTo(*t, TweenArgs()
                               .Set("x", 1.0)
                               .Set("y", 1.0)
                               .Set("z", 1.0)
                               .Set("time", static_cast<double>(time))
                               .Set("looptype", loops ? "pingPong" : "none"));
    }

  private:
    double startedAt_ = 0.0;
    bool started_ = false;
};

// A red scene with a green panel in its middle that GrowAt grows; it hops on when `next` is
// given.
std::string GrowingScene(double at, double time, bool loops, const std::string& next = "",
                         double after = 1.0) {
    std::string hop;
    if (!next.empty())
        hop = R"(, {"name": "Hop", "components": [{"type": "SceneHop", "next": ")" + next +
              R"(", "after": )" + std::to_string(after) + "}]}";
    return R"({"objects": [{"name": "Bg", "position": [270, 480], "size": [540, 960],
               "components": [{"type": "Image", "color": "#ff0000ff"}]},
              {"name": "Panel", "position": [270, 480], "size": [200, 200],
               "components": [{"type": "Image", "color": "#00ff00ff"}]},
              {"name": "Grow", "components": [{"type": "GrowAt", "target": "/Panel", "at": )" +
           std::to_string(at) + R"(, "time": )" + std::to_string(time) + R"(, "loops": )" +
           (loops ? "true" : "false") + "}]}" + hop + "]}";
}

// A scene filling the canvas with one colour; it hops on when `next` is given.
std::string ColourScene(const std::string& colour, const std::string& next = "",
                        double after = 1.0) {
    std::string components = R"([{"type": "Image", "color": ")" + colour + R"("}])";
    std::string hop;
    if (!next.empty())
        hop = R"(, {"name": "Hop", "components": [{"type": "SceneHop", "next": ")" + next +
              R"(", "after": )" + std::to_string(after) + "}]}";
    return R"({"objects": [{"name": "Bg", "position": [270, 480], "size": [540, 960],
               "components": )" +
           components + "}" + hop + "]}";
}

class ScreenshotWriterTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ComponentRegistry::Register<SceneHop>("SceneHop");
        ComponentRegistry::Register<ShowOnStart>("ShowOnStart");
        ComponentRegistry::Register<GrowAt>("GrowAt");
    }

    void SetUp() override {
        ASSERT_TRUE(libraries.ok());
        std::string error;
        ASSERT_TRUE(writer.Prepare(error)) << error;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    TestWorld& World() {
        if (!tw) tw = std::make_unique<TestWorld>(TestWorldOptions{assets.dir(), {}, true});
        return *tw;
    }
    // Runs frames with the writer watching, as the game's loop does.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            World().world().Frame(1.0 / 60.0);
            writer.AfterFrame(World().world());
        }
    }
    [[nodiscard]] bool Has(const std::string& scene) const {
        return std::filesystem::exists(folder / (scene + ".png"));
    }
    // The colour at the middle of a written picture.
    [[nodiscard]] Pixel Middle(const std::string& scene) const {
        SDL_Surface* s = IMG_Load((folder / (scene + ".png")).string().c_str());
        if (!s) return {};
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        const auto* row = static_cast<const Uint32*>(argb->pixels) + 480 * argb->pitch / 4;
        Pixel p;
        SDL_GetRGBA(row[270], argb->format, &p.r, &p.g, &p.b, &p.a);
        SDL_FreeSurface(argb);
        return p;
    }

    SdlLibraries libraries;
    testing::TempArt art;
    ArtLibrary artLibrary{art.dir()};
    FontLibrary fonts{std::filesystem::path(HENNA_SOURCE_DIR) / "assets" / "fonts"};
    henna::testing::TempAssets assets;
    std::filesystem::path folder = assets.dir() / "shots";
    ScreenshotWriter writer{folder, artLibrary, fonts};
    std::unique_ptr<TestWorld> tw;
};

TEST_F(ScreenshotWriterTest, ASceneIsPicturedOnceItHasSettledWithThePointerUp) {
    assets.Scene("Calm", ColourScene("#ff0000ff"));
    ASSERT_TRUE(World().LoadScene("Calm"));
    Run(ScreenshotWriter::kSettleSeconds - 0.5);
    EXPECT_FALSE(Has("Calm")) << "still settling";
    World().world().pointer().Push(PointerKind::Down, {100, 100});
    Run(1.5);
    EXPECT_FALSE(Has("Calm")) << "not while the pointer is down";
    World().world().pointer().Push(PointerKind::Up, {100, 100});
    Run(0.1);
    ASSERT_TRUE(Has("Calm"));
    EXPECT_EQ(Middle("Calm"), (Pixel{255, 0, 0, 255}));
}

TEST_F(ScreenshotWriterTest, ASceneLeftBeforeItSettlesKeepsItsLastPicture) {
    assets.Scene("Quick", ColourScene("#0000ffff", "After", 1.0));
    assets.Scene("After", ColourScene("#00ff00ff"));
    ASSERT_TRUE(World().LoadScene("Quick"));
    Run(1.2);
    ASSERT_TRUE(Has("Quick"));
    EXPECT_EQ(Middle("Quick"), (Pixel{0, 0, 255, 255}));
    EXPECT_FALSE(Has("After"));
    Run(ScreenshotWriter::kSettleSeconds);
    EXPECT_EQ(Middle("After"), (Pixel{0, 255, 0, 255}));
}

TEST_F(ScreenshotWriterTest, EachSceneIsWrittenOnceAtItsFirstVisit) {
    assets.Scene("Ping", ColourScene("#ff0000ff", "Pong", 4.0));
    assets.Scene("Pong", ColourScene("#00ff00ff", "Ping", 4.0));
    ASSERT_TRUE(World().LoadScene("Ping"));
    Run(13.0);  // Ping, Pong, Ping again, Pong again
    EXPECT_EQ(writer.written(), (std::set<std::string>{"Ping", "Pong"}));
    EXPECT_EQ(World().log().Count("Screenshot"), 2);
}

TEST_F(ScreenshotWriterTest, TheRunningSceneIsWrittenWhenTheRunEnds) {
    assets.Scene("Short", ColourScene("#ff0000ff"));
    ASSERT_TRUE(World().LoadScene("Short"));
    Run(0.5);
    EXPECT_FALSE(Has("Short"));
    writer.Finish(World().world());
    EXPECT_TRUE(Has("Short"));
}

TEST_F(ScreenshotWriterTest, WhatCoversTheWholeSceneIsNotPicturedInItsPlace) {
    assets.Scene("Dressing", R"({"objects": [
        {"name": "Bg", "position": [270, 480], "size": [540, 960],
         "components": [{"type": "Image", "color": "#ff0000ff"}]},
        {"name": "LoadingPanel", "active": false, "position": [270, 480], "size": [540, 960],
         "components": [{"type": "Image", "color": "#0000ffff"}]}]})");
    assets.Scene("Next", ColourScene("#00ff00ff"));
    ASSERT_TRUE(World().LoadScene("Dressing"));
    Run(1.0);
    World().Find("/LoadingPanel")->SetActive(true);
    Run(ScreenshotWriter::kSettleSeconds);
    EXPECT_FALSE(Has("Dressing")) << "not while the loading panel hides it";
    SceneManager::LoadScene("Next");
    Run(0.1);
    ASSERT_TRUE(Has("Dressing"));
    EXPECT_EQ(Middle("Dressing"), (Pixel{255, 0, 0, 255})) << "the scene from before the panel";
}

TEST_F(ScreenshotWriterTest, AShortSceneIsPicturedAfterItHasStarted) {
    // "Ask" shows its dialog when it starts and is left almost at once.
    assets.Scene("Lead", ColourScene("#000000ff", "Ask", 0.02));
    assets.Scene("Ask", R"({"objects": [
        {"name": "Bg", "position": [270, 480], "size": [540, 960],
         "components": [{"type": "Image", "color": "#ff0000ff"}]},
        {"name": "Dialog", "active": false, "position": [270, 480], "size": [300, 300],
         "components": [{"type": "Image", "color": "#00ff00ff"}]},
        {"name": "Show", "components": [{"type": "ShowOnStart", "target": "/Dialog"}]},
        {"name": "Hop", "components": [{"type": "SceneHop", "next": "After", "after": 0.02}]}]})");
    assets.Scene("After", ColourScene("#0000ffff"));
    ASSERT_TRUE(World().LoadScene("Lead"));
    Run(0.3);
    ASSERT_TRUE(Has("Ask"));
    EXPECT_EQ(Middle("Ask"), (Pixel{0, 255, 0, 255}));
}

// A panel still popping in when the scene would be pictured is waited for: the picture shows
// it at its full size, not half grown.
TEST_F(ScreenshotWriterTest, APopInRunningWhenTheSceneWouldBePicturedIsWaitedFor) {
    constexpr Pixel kGreen{0, 255, 0, 255};
    assets.Scene("Final", GrowingScene(ScreenshotWriter::kSettleSeconds - 0.5, 2.0, false));
    ASSERT_TRUE(World().LoadScene("Final"));
    Run(ScreenshotWriter::kSettleSeconds + 0.5);
    EXPECT_FALSE(Has("Final")) << "still popping in";
    Run(1.2);
    ASSERT_TRUE(Has("Final"));
    EXPECT_EQ(Middle("Final"), kGreen);
}

// Animations that never end (a breathing button) do not keep a scene from being pictured, and
// one that never settles is pictured in the end anyway.
TEST_F(ScreenshotWriterTest, LoopingAnimationsDoNotCountAndNoSceneWaitsForEver) {
    assets.Scene("Breathing", GrowingScene(0.0, 0.8, true));
    ASSERT_TRUE(World().LoadScene("Breathing"));
    Run(ScreenshotWriter::kSettleSeconds + 0.1);
    EXPECT_TRUE(Has("Breathing"));

    assets.Scene("Restless", GrowingScene(0.0, 60.0, false));
    SceneManager::LoadScene("Restless");
    Run(ScreenshotWriter::kLongestWaitSeconds - 0.5);
    EXPECT_FALSE(Has("Restless"));
    Run(1.0);
    EXPECT_TRUE(Has("Restless"));
}

// A scene left while a panel pops in keeps its last settled look from before.
TEST_F(ScreenshotWriterTest, ASceneLeftWhileAPanelPopsInKeepsItsLastSettledLook) {
    assets.Scene("Popping", GrowingScene(1.5, 2.0, false, "After", 2.5));
    assets.Scene("After", ColourScene("#0000ffff"));
    ASSERT_TRUE(World().LoadScene("Popping"));
    Run(3.0);
    ASSERT_TRUE(Has("Popping"));
    EXPECT_EQ(Middle("Popping"), (Pixel{0, 255, 0, 255})) << "the panel from before it popped";
}

TEST_F(ScreenshotWriterTest, AFolderThatCannotBeMadeIsReportedUpFront) {
    std::ofstream(assets.dir() / "file") << "x";
    ScreenshotWriter blocked(assets.dir() / "file" / "shots", artLibrary, fonts);
    std::string error;
    EXPECT_FALSE(blocked.Prepare(error));
    EXPECT_NE(error.find("cannot be made"), std::string::npos) << error;
}

}  // namespace
}  // namespace henna::sdl
