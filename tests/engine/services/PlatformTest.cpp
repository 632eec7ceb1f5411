/*
 * Checks which addresses may be opened and what becomes of them, first with the plain predicate
 * and then with three kinds of opener: the headless one that logs, a function installed by the
 * test, and the desktop one that starts a program. The opener outlasts a single call, so the
 * fixture puts the headless one back when a test ends. The desktop tests use a small shell script
 * as the program and poll the log it writes, because OpenURL returns without waiting for the
 * program.
 */
#include "engine/services/Platform.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "tests/engine/services/TempDataDir.h"

namespace fs = std::filesystem;

namespace henna {
namespace {

TEST(PlatformAddress, OnlyWebAndMailAddressesAreOpenable) {
    struct Case {
        std::string url;
        bool openable;
    };
    // Bytes above 0x7f pass, but spaces and control characters do not, wherever they stand. The
    // explicit length 21 keeps the zero byte in its case: 20 characters of address and then the
    // NUL, which a plain literal would lose.
    const Case cases[] = {
        {"http://example.com", true},
        {"https://play.example.com/store/apps/details?id=com.example.henna", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:dev@example.com?subject=com.example.henna&body=Regarding%20Game%0A", true},
        {"https://example.com/?q=$(id);a='1'&b=`id`", true},
        {"https://example.com/caf\xC3\xA9", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"-x", false},
        {"--help", false},
        {"http://a b\n", false},
        {"https://example.com/\n", false},
        {"https://example.com/\x7f", false},
        {std::string("https://example.com/\0x", 21), false},
        {"http://", false},
        {"mailto:", false},
        {"www.example.com", false},
        {" https://example.com", false},
        {"ftp://example.com", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsOpenableAddress(c.url), c.openable) << c.url;
    }
}

class PlatformTest : public ::testing::Test {
  protected:
    // This body runs before the member dir is destroyed, so an opener naming a script in that
    // folder is gone before the folder is.
    ~PlatformTest() override { Platform::UseHeadlessOpener(); }

    // A stand-in for xdg-open that appends its arguments to a log and, when told to, waits
    // on a pipe until the test lets it finish.
    fs::path WriteOpenerScript(bool waitForRelease) {
        const fs::path script = dir.path() / "opener";
        std::ofstream out(script);
        // Each run logs its argument count and first argument, so "1|" at the start of a line
        // proves the address came as one argument. $0 is the script's own path, which puts the log
        // beside it.
        out << "#!/bin/sh\n"
            << "printf '%s|%s\\n' \"$#\" \"$1\" >> \"$0.log\"\n";
        if (waitForRelease) out << "read line < \"$0.fifo\"\n";
        // Must be closed before it is run: Linux refuses to execute a file that is still open for
        // writing.
        out.close();
        ::chmod(script.c_str(), 0755);
        ::mkfifo((script.string() + ".fifo").c_str(), 0600);
        return script;
    }

    // Waits until the opener has logged `lines` lines; the log is appended in single writes.
    std::string WaitForLog(const fs::path& script, size_t lines) {
        const fs::path log = script.string() + ".log";
        for (int i = 0; i < 1000; ++i) {
            std::string text = Files::ReadAll(log).value_or("");
            // Counting newlines rather than testing for any text keeps a started but unfinished
            // line from being returned.
            if (static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) {
                return text;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // After about ten seconds (1000 waits of 10 ms) the caller gets what is there, so its
        // comparison fails with the actual text.
        return Files::ReadAll(log).value_or("<no log>");
    }

    testing::TempDataDir dir;
};

TEST_F(PlatformTest, DefaultOpenerOnlyLogsAndCaptureSeesTheRequest) {
    LogCapture log;
    UrlCapture urls;
    Platform::OpenURL("https://example.com/more");
    EXPECT_EQ(urls.opened(), std::vector<std::string>{"https://example.com/more"});
    EXPECT_TRUE(log.Contains("Opening address: https://example.com/more", LogLevel::Info));
}

TEST_F(PlatformTest, InstalledOpenerReplacesTheDefaultUntilCleared) {
    std::vector<std::string> handed;
    Platform::SetOpener([&](const std::string& url) { handed.push_back(url); });
    LogCapture log;
    Platform::OpenURL("mailto:dev@example.com");
    EXPECT_EQ(handed, std::vector<std::string>{"mailto:dev@example.com"});
    // The default opener would have logged a line here.
    EXPECT_EQ(log.lines().size(), 0u);

    Platform::SetOpener(nullptr);
    Platform::OpenURL("https://example.com");
    EXPECT_EQ(handed.size(), 1u);
    EXPECT_TRUE(log.Contains("Opening address: https://example.com", LogLevel::Info));
}

TEST_F(PlatformTest, DesktopOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
    const fs::path script = WriteOpenerScript(false);
    Platform::UseDesktopOpener(script.string());
    // A shell would run the $(...) and backquoted parts and split at ; & and |. ${IFS} expands to
    // white space there, so touch would get its file name although the address holds no space,
    // which would have it refused.
    const std::string url =
        "https://example.com/?q=$(touch${IFS}injected);a='1'&b=`touch${IFS}injected`|cat";
    Platform::OpenURL(url);
    EXPECT_EQ(WaitForLog(script, 1), "1|" + url + "\n");
    EXPECT_FALSE(fs::exists("injected"));
    EXPECT_FALSE(fs::exists(dir.path() / "injected"));
}

TEST_F(PlatformTest, DesktopOpenerRefusesOtherAddressesWithAWarning) {
    const fs::path script = WriteOpenerScript(false);
    Platform::UseDesktopOpener(script.string());
    LogCapture log;
    Platform::OpenURL("file:///etc/passwd");
    Platform::OpenURL("-x");
    Platform::OpenURL("http://a b\n");
    Platform::OpenURL("https://example.com/ok");
    EXPECT_TRUE(log.Contains("Refused to open address: file:///etc/passwd", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Refused to open address: -x", LogLevel::Warning));
    // Control characters are not written raw into the log.
    EXPECT_TRUE(log.Contains("Refused to open address: http://a b\\x0a", LogLevel::Warning));
    // Only the one good address ever reached the program.
    EXPECT_EQ(WaitForLog(script, 1), "1|https://example.com/ok\n");
}

TEST_F(PlatformTest, DesktopOpenerDoesNotWaitForTheProgramAndLeavesNoChild) {
    const fs::path script = WriteOpenerScript(true);
    Platform::UseDesktopOpener(script.string());
    // Returns while the program is still running: it cannot end before the pipe is written.
    Platform::OpenURL("https://example.com");
    EXPECT_EQ(WaitForLog(script, 1), "1|https://example.com\n");
    int status = 0;
    // With a child still running this would give 0. -1 with ECHILD means the test process has no
    // child at all, although the script is still waiting on its pipe.
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    // Lets the script's read finish, so no process stays behind waiting on the pipe.
    std::ofstream((script.string() + ".fifo").c_str()) << "done\n";
}

TEST_F(PlatformTest, DesktopOpenerReportsAProgramThatCannotStart) {
    Platform::UseDesktopOpener((dir.path() / "no-such-opener").string());
    LogCapture log;
    Platform::OpenURL("https://example.com");
    // Checked without polling: the failed start must be known and logged by the time OpenURL
    // returns.
    EXPECT_TRUE(
        log.Contains("Cannot open address https://example.com: cannot start", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("No such file", LogLevel::Warning));
}

}  // namespace
}  // namespace henna
