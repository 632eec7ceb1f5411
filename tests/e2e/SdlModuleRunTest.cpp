// End to end: the game opens its window module (henna-sdl.so) only when a run needs it. A
// headless story plays without it; a window, screenshots or a photo without a usable module
// get one message naming the file and what to do, and a headless run plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backends/sdl/SdlLibraries.h"  // the module is the window backend: not built without it
#include "tests/support/HennaRun.h"

namespace henna {
namespace {

namespace fs = std::filesystem;
using testing::RunProgram;
using testing::ScratchFolder;
using testing::WriteText;

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A copy of the game in a folder of its own, beside whatever module the case puts there.
class SdlModuleRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(folder());
        fs::copy_file(HENNA_EXE, game());
    }
    [[nodiscard]] fs::path folder() const { return scratch_.path() / "game"; }
    [[nodiscard]] fs::path game() const { return folder() / "henna"; }
    [[nodiscard]] fs::path module() const { return folder() / "henna-sdl.so"; }
    testing::RunResult Run(const std::string& args) {
        return RunProgram(game().string(),
                          args + " --data-dir '" + (scratch_.path() / "data").string() + "'",
                          scratch_.path());
    }

    ScratchFolder scratch_{"sdl-module"};
};

TEST_F(SdlModuleRunTest, TheHeadlessStoryNeedsNoModule) {
    const auto run = Run("--headless --autoplay");
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_NE(run.out.find("autoplay: finished"), std::string::npos) << run.out;
    // Nor does the program itself load SDL: that is the point of the module.
    const auto needed = RunProgram("readelf", "-d '" + game().string() + "'", scratch_.path());
    ASSERT_EQ(needed.exit, 0) << needed.err;
    EXPECT_EQ(needed.out.find("libSDL2"), std::string::npos) << needed.out;
}

TEST_F(SdlModuleRunTest, AModuleThatCannotBeUsedIsRefusedWithOneMessage) {
    struct Case {
        const char* name;
        const char* module;  // copied beside the game; nullptr: none, "junk": not a library
        const char* args;
        const char* says;
    };
    const Case cases[] = {
        {"missing, a window", nullptr, "--seconds 1", "is missing: build the game again"},
        {"missing, screenshots", nullptr, "--headless --seconds 1 --screenshots shots",
         "is missing: build the game again"},
        {"not a library", "junk", "--seconds 1", "could not be loaded ("},
        {"from another build", HENNA_STALE_SDL_MODULE, "--seconds 1",
         "was built for another copy of the game (\"henna 0.0 window module 0\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(module());
        if (c.module && std::string(c.module) == "junk")
            WriteText(module(), "not a shared library");
        else if (c.module)
            fs::copy_file(c.module, module());
        const auto run = Run(c.args);
        EXPECT_EQ(run.exit, 1) << run.err;
        EXPECT_NE(run.err.find(module().string()), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(Count(run.err, "henna: "), 1u) << "one message: " << run.err;
    }
}

TEST_F(SdlModuleRunTest, AHeadlessPhotoWithoutTheModuleFailsAndTheRunGoesOn) {
    const fs::path recording = scratch_.path() / "camera.rec";
    WriteText(recording,
              "henna-record v1 scene=Wedding seed=1 screen=540x960\n"
              "180 down 450 695   # the camera\n"
              "183 up 450 695\n"
              "240 end\n");
    const auto run = Run("--headless --replay '" + recording.string() + "' --photos '" +
                         (scratch_.path() / "photos").string() + "'");
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_NE(run.err.find("[error] Photo could not be saved"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(module().string() + " is missing"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("replay: finished"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace henna
