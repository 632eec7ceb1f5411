// End to end: a recording that presses the wedding's camera, replayed headless with --photos,
// makes the same picture under the same name every time, and its toast shows at the same
// frame however long the encoding takes; a photo folder that cannot be made is reported and
// the run goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/backends/sdl/SdlLibraries.h"  // drawn by the window backend: not built without it
#include "tests/support/HennaRun.h"

namespace henna {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::RunHenna;
using testing::ScratchFolder;
using testing::WriteText;

// The final panel shows after 2 s; the camera sits above its right end.
constexpr const char* kRecording =
    "henna-record v1 scene=Wedding seed=1 screen=540x960\n"
    "180 down 450 695   # the camera\n"
    "183 up 450 695\n"
    "240 end\n";

std::map<std::string, std::string> Photos(const fs::path& dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        out[it->path().filename().string()] = ReadText(it->path());
    return out;
}

// The toast's text when the dump shows it on screen, else "".
std::string ToastShows(const std::string& dump) {
    const auto scene = nlohmann::json::parse(dump, nullptr, false);
    if (scene.is_discarded() || !scene.contains("objects")) return "";
    for (const auto& object : scene["objects"]) {
        if (object.value("path", "") != "/PhotoFeedback/Toast/Text") continue;
        if (!object.value("activeInHierarchy", false)) return "";
        for (const auto& component : object["components"])
            if (component.value("type", "") == "Text") return component.value("text", "");
    }
    return "";
}

class PhotoReplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(fs::path(HENNA_ART_DIR) / "bg_wedding.png"))
            GTEST_SKIP() << "the art is not rendered in " << HENNA_ART_DIR;
        WriteText(recording(), kRecording);
    }
    [[nodiscard]] fs::path recording() const { return scratch_.path() / "camera.rec"; }
    testing::RunResult Replay(const fs::path& photos, const std::string& run) {
        return RunHenna("--headless --replay '" + recording().string() + "' --photos '" +
                            photos.string() + "' --data-dir '" +
                            (scratch_.path() / ("data-" + run)).string() + "'",
                        scratch_.path());
    }

    ScratchFolder scratch_{"photo-replay"};
};

TEST_F(PhotoReplayTest, TwoReplaysMakeTheSamePictureByteForByte) {
    const auto first = Replay(scratch_.path() / "photos-1", "1");
    ASSERT_EQ(first.exit, 0) << first.err;
    const auto second = Replay(scratch_.path() / "photos-2", "2");
    ASSERT_EQ(second.exit, 0) << second.err;
    const auto a = Photos(scratch_.path() / "photos-1");
    ASSERT_EQ(a.size(), 1u) << first.err;
    EXPECT_TRUE(a.begin()->first.starts_with("wedding-")) << a.begin()->first;
    EXPECT_EQ(a.begin()->second.substr(1, 3), "PNG");
    EXPECT_TRUE(Photos(scratch_.path() / "photos-2") == a) << "same name and same bytes";
}

// The photo is encoded and written off the frame, yet a replay must not depend on how quick
// the machine is: each step reports exactly a frame later, so the toast is up two frames
// after the tap, in every run.
TEST_F(PhotoReplayTest, TheToastShowsAtTheSameFrameInEveryReplay) {
    WriteText(recording(),
              "henna-record v1 scene=Wedding seed=1 screen=540x960\n"
              "180 down 450 695\n"
              "183 up 450 695\n"
              "186 end\n");
    for (const std::string run : {"1", "2"}) {
        const fs::path dump = scratch_.path() / ("dump-" + run + ".json");
        const auto r = RunHenna(
            "--headless --replay '" + recording().string() + "' --photos '" +
                (scratch_.path() / ("photos-" + run)).string() + "' --data-dir '" +
                (scratch_.path() / ("data-" + run)).string() + "' --dump '" + dump.string() + "'",
            scratch_.path());
        ASSERT_EQ(r.exit, 0) << r.err;
        EXPECT_TRUE(ToastShows(ReadText(dump)).starts_with("Saved to ")) << "run " << run;
    }
}

TEST_F(PhotoReplayTest, AFolderThatCannotBeMadeIsReportedAndTheRunGoesOn) {
    WriteText(scratch_.path() / "a-file", "not a folder");
    const auto run = Replay(scratch_.path() / "a-file" / "photos", "1");
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_NE(run.err.find("[error] Photo could not be saved"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("replay: finished"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace henna
