// What the diagnostics overlay reports: frame rate and frame times of the last second, the
// scene and its objects, the process's memory.
#include "engine/tools/Diagnostics.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestWorld.h"

namespace henna {
namespace {

TEST(FrameStats, AverageAndWorstCoverOnlyTheLastSecond) {
    FrameStats frames;
    EXPECT_EQ(frames.fps(), 0.0);
    for (int i = 0; i < 120; ++i)
        frames.AddFrame(1.0 / 60.0);
    EXPECT_NEAR(frames.fps(), 60.0, 0.5);
    EXPECT_NEAR(frames.averageSeconds(), 1.0 / 60.0, 1e-9);

    frames.AddFrame(0.1);  // one hitch
    EXPECT_DOUBLE_EQ(frames.worstSeconds(), 0.1);
    for (int i = 0; i < 30; ++i)
        frames.AddFrame(1.0 / 60.0);
    EXPECT_DOUBLE_EQ(frames.worstSeconds(), 0.1) << "still within the last second";
    for (int i = 0; i < 60; ++i)
        frames.AddFrame(1.0 / 60.0);
    EXPECT_NEAR(frames.worstSeconds(), 1.0 / 60.0, 1e-9) << "a second later it is gone";

    // A frame slower than a second is the whole window on its own.
    frames.AddFrame(2.5);
    EXPECT_EQ(frames.frames(), 1u);
    EXPECT_NEAR(frames.fps(), 0.4, 1e-9);
}

TEST(Diagnostics, LinesNameTheSceneTheCountsTheRendererAndTheMemory) {
    TestWorld tw;
    GameObject* panel = tw.Create("Panel");
    tw.Create("Button", panel)->SetActive(false);
    DiagnosticsSample s;
    SampleWorld(tw.world(), s);
    EXPECT_EQ(s.objects, 2);
    EXPECT_EQ(s.activeObjects, 1);
    s.scene = "GirlSpa";
    s.fps = 59.6;
    s.averageMs = 16.8;
    s.worstMs = 33.4;
    s.images = 40;
    s.texts = 3;
    s.renderer = "software";
    s.window = {1080, 1920};
    s.canvas = {540, 960};
    s.residentBytes = 52u * 1024 * 1024;
    const std::vector<std::string> lines = DiagnosticsLines(s);
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    for (const char* shown : {"60 fps", "16.8 ms avg", "33.4 ms worst", "GirlSpa",
                              "2 objects (1 active)", "40 images, 3 texts", "software renderer",
                              "window 1080x1920", "canvas 540x960", "52.0 MB"})
        EXPECT_NE(all.find(shown), std::string::npos) << shown << " in:\n" << all;
}

TEST(Diagnostics, ResidentMemoryIsReadFromTheSystem) {
    const std::optional<uint64_t> bytes = ResidentMemoryBytes();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_GT(*bytes, 1024u * 1024u);  // a test process holds more than a megabyte
}

}  // namespace
}  // namespace henna
