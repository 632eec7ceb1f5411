/*
 * Checks how frame times are summarized and recorded. SummarizeFrameTimes reduces a list of
 * microseconds to count, median, 99th percentile and maximum; FrameTimeLog is opened on a file,
 * takes one Add per frame and completes the file in Finish. Open and Finish return false on
 * failure and explain it in the error text. The last test makes sure that Open turns down what is
 * not a regular file.
 */
#include "engine/tools/FrameTimes.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <numeric>

#include "tests/support/HennaRun.h"

namespace henna {
namespace {

using testing::ReadText;
using testing::ScratchFolder;

// Nearest rank picks a value from the list and never averages two. For 1 to 100 the median is the
// 50th value, 50 and not 50.5, and the 99th percentile is the 99th. Of three values, ranks 2 and 3
// are taken, so 9, 1, 5 gives 5 and 9.
TEST(FrameTimes, TheSummaryTakesTheMedianAndTheNearestRankPercentile) {
    struct Case {
        const char* what;
        std::vector<int64_t> micros;
        FrameTimeSummary expected;
    };
    std::vector<int64_t> hundred(100);
    std::iota(hundred.begin(), hundred.end(), 1);  // 1 .. 100
    // Of 1000 sorted values the 99th percentile is number 990, still 500; the slow frame sorts to
    // number 1000.
    std::vector<int64_t> oneSlow(1000, 500);
    oneSlow[437] = 30000;
    const Case cases[] = {
        {"none", {}, {0, 0, 0, 0}},
        {"one", {7}, {1, 7, 7, 7}},
        {"unsorted", {9, 1, 5}, {3, 5, 9, 9}},
        {"1 to 100", hundred, {100, 50, 99, 100}},
        // One slow frame in a thousand is above the 99th percentile but is the maximum.
        {"one slow in a thousand", oneSlow, {1000, 500, 500, 30000}},
    };
    for (const Case& c : cases) {
        const FrameTimeSummary s = SummarizeFrameTimes(c.micros);
        EXPECT_EQ(s.frames, c.expected.frames) << c.what;
        EXPECT_EQ(s.medianMicros, c.expected.medianMicros) << c.what;
        EXPECT_EQ(s.p99Micros, c.expected.p99Micros) << c.what;
        EXPECT_EQ(s.maxMicros, c.expected.maxMicros) << c.what;
    }
}

TEST(FrameTimes, TheFileHasAHeaderALinePerFrameAndTheSummaryLast) {
    ScratchFolder scratch("frametimes");
    const auto file = scratch.path() / "frames.txt";
    testing::WriteText(file, "an older record that must go\n");
    FrameTimeLog log;
    std::string error;
    ASSERT_TRUE(log.Open(file, error)) << error;
    // Times go in as seconds and come out as whole microseconds: 0.0050124 becomes 5012.
    log.Add(1, "MySplashScreen", 0.0050124, 0.004);
    log.Add(2, "MyMainMenu", 0.000912, 0.0);
    log.Add(3, "", -0.001, 0.0);            // a clock that stepped back counts as no work
    log.Add(4, "MyMainMenu", 0.0001, 0.5);  // never more waiting than the frame lasted
    ASSERT_TRUE(log.Finish(error)) << error;
    // Work sorts to 0, 100, 912, 5012, so the median is the second value, 100. Less the waits the
    // frames are 1012, 912, 0 and 0, with median 0 and maximum 1012. An empty scene name becomes
    // "-", which keeps four columns in each line.
    EXPECT_EQ(ReadText(file),
              "frame scene work_us cpu_wait_us\n"
              "1 MySplashScreen 5012 4000\n"
              "2 MyMainMenu 912 0\n"
              "3 - 0 0\n"
              "4 MyMainMenu 100 100\n"
              "frames 4 median_us 100 p99_us 5012 max_us 5012\n"
              "without cpu waits: frames 4 median_us 0 p99_us 1012 max_us 1012\n");
}

// Writing where it is told must never replace or block on what is not a file.
TEST(FrameTimes, AFolderDeviceFifoOrSocketIsRefusedAndLeftAsItWas) {
    ScratchFolder scratch("frametimes");
    const auto fifo = scratch.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto socketPath = scratch.path() / "sock";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    // Binding is what creates the socket file; nobody needs to listen on it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    struct Case {
        std::filesystem::path file;
        const char* says;
    };
    const Case cases[] = {
        {scratch.path(), "is a folder"},
        {"/dev/null", "is a device"},
        {fifo, "is a FIFO"},
        {socketPath, "is a socket"},
    };
    for (const Case& c : cases) {
        // Taken before Open, so the check at the end of the loop notices a target that was removed
        // or replaced by a regular file.
        const auto before = std::filesystem::status(c.file).type();
        FrameTimeLog log;
        std::string error;
        EXPECT_FALSE(log.Open(c.file, error)) << c.file;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.file << ": " << error;
        EXPECT_FALSE(log.open()) << c.file;
        EXPECT_EQ(std::filesystem::status(c.file).type(), before) << c.file;
    }
    ::close(fd);
}

}  // namespace
}  // namespace henna
