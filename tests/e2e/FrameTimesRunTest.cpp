// --frame-times on a whole run of `henna`.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/HennaRun.h"

namespace henna {
namespace {

using testing::ReadText;
using testing::ScratchFolder;

// A run records every frame it ran, headless and at the fixed step alike.
TEST(FrameTimesRun, AHeadlessRunRecordsEveryFrameAndLogsTheSummary) {
    ScratchFolder scratch("frametimes");
    const auto file = scratch.path() / "frames.txt";
    const auto r = testing::RunHenna("--headless --seconds 1 --scene MyMainMenu --data-dir '" +
                                         (scratch.path() / "data").string() + "' --frame-times '" +
                                         file.string() + "'",
                                     scratch.path());
    ASSERT_EQ(r.exit, 0) << r.err;
    const std::string text = ReadText(file);
    EXPECT_EQ(text.rfind("frame scene work_us cpu_wait_us\n1 MyMainMenu ", 0), 0u)
        << text.substr(0, 200);
    EXPECT_NE(text.find("\n60 MyMainMenu "), std::string::npos);
    EXPECT_NE(text.find("\nframes 60 median_us "), std::string::npos) << text.substr(0, 200);
    EXPECT_NE(text.find("\nwithout cpu waits: frames 60 median_us "), std::string::npos);
    EXPECT_NE(r.err.find("Frame times: frames 60 "), std::string::npos) << r.err;
}

TEST(FrameTimesRun, TheCommandLineRefusesAFileThatIsNotOneWithExitTwo) {
    ScratchFolder scratch("frametimes");
    for (const std::string& target : {scratch.path().string(), std::string("/dev/null")}) {
        const auto r = testing::RunHenna("--headless --seconds 1 --data-dir '" +
                                             (scratch.path() / "data").string() +
                                             "' --frame-times '" + target + "'",
                                         scratch.path());
        EXPECT_EQ(r.exit, 2) << target;
        EXPECT_NE(r.err.find("--frame-times: "), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(scratch.path() / "data" / "SavedGame.json"));
    }
}

}  // namespace
}  // namespace henna
