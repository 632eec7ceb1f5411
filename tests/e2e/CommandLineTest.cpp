// The command line of `henna`: help, a plain headless run, and one clear message with exit
// code 2 for every bad option or value.
#include <gtest/gtest.h>

#include "tests/support/HennaRun.h"

namespace henna {
namespace {

using testing::RunHenna;
using testing::ScratchFolder;

TEST(CommandLine, HelpAndAShortHeadlessRunExitZero) {
    ScratchFolder scratch("cli");
    const auto help = RunHenna("--help", scratch.path());
    EXPECT_EQ(help.exit, 0);
    EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
    const auto run =
        RunHenna("--headless --seconds 2 --data-dir '" + (scratch.path() / "data").string() + "'",
                 scratch.path());
    EXPECT_EQ(run.exit, 0) << run.err;
}

TEST(CommandLine, BadOptionsAndValuesGetOneMessageAndExitTwo) {
    struct Case {
        const char* args;
        const char* says;
    };
    const Case cases[] = {
        {"--bogus", "--bogus"},
        {"--seconds -3", "must be a positive number of seconds"},
        {"--seconds soon", "must be a positive number of seconds"},
        {"--log-level loud", "--log-level"},
        {"--headless --scene NoSuchScene", "check --scene"},
    };
    for (const Case& c : cases) {
        ScratchFolder scratch("cli");
        const auto r = RunHenna(
            std::string(c.args) + " --data-dir '" + (scratch.path() / "data").string() + "'",
            scratch.path());
        EXPECT_EQ(r.exit, 2) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    }
}

}  // namespace
}  // namespace henna
