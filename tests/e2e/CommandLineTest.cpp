// The command line of `henna`: help, a plain headless run, and one clear message with exit
// code 2 for every bad option or value.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/services/Log.h"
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
    EXPECT_NE(help.out.find("--lang"), std::string::npos);
    const auto run =
        RunHenna("--headless --seconds 2 --data-dir '" + (scratch.path() / "data").string() + "'",
                 scratch.path());
    EXPECT_EQ(run.exit, 0) << run.err;
}

TEST(CommandLine, VersionIsTheBuildsProjectVersion) {
    ScratchFolder scratch("cli");
    const auto version = RunHenna("--version", scratch.path());
    EXPECT_EQ(version.exit, 0) << version.err;
    EXPECT_EQ(version.out, "henna " HENNA_VERSION "\n");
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
        // Past the longest run the game plays (about 11 days) a run has practically no end.
        {"--seconds 1e308", "up to 1000000"},
        {"--seconds 9223372036854775808", "up to 1000000"},
        {"--seconds 1000000.5", "up to 1000000"},
        {"--log-level loud", "--log-level"},
        {"--headless --scene NoSuchScene", "check --scene"},
        // An empty value is a bad value, never "not given" (the real save folder).
        {"--headless --seconds 1 --data-dir ''", "--data-dir needs a value, not an empty text"},
        {"--headless --seconds 1 --data-dir=", "--data-dir needs a value, not an empty text"},
        {"--headless --scene ''", "--scene needs a value, not an empty text"},
        {"--headless --replay ''", "--replay needs a value, not an empty text"},
        {"--headless --dump ''", "--dump needs a value, not an empty text"},
        {"--headless --record ''", "--record needs a value, not an empty text"},
        {"--headless --screenshots ''", "--screenshots needs a value, not an empty text"},
        {"--headless --seed ''", "--seed needs a value, not an empty text"},
        {"--headless --assets ''", "--assets needs a value, not an empty text"},
        {"--headless --photos ''", "--photos needs a value, not an empty text"},
        {"--headless --fps ''", "not expected"},  // a switch takes no value at all
        {"--headless --seconds 1 --data-dir /dev/null", "--data-dir: /dev/null is not a folder"},
        {"--headless --lang fr", "'fr' is not one of the game's languages: en, hi, es, pt_BR, id"},
        {"--headless --lang ''", "--lang needs a value, not an empty text"},
    };
    for (const Case& c : cases) {
        ScratchFolder scratch("cli");
        const std::string args = c.args;
        const std::string data = "--data-dir '" + (scratch.path() / "data").string() + "' ";
        const auto r =
            RunHenna((args.find("--data-dir") == std::string::npos ? data : std::string()) + args,
                     scratch.path());
        EXPECT_EQ(r.exit, 2) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
        EXPECT_FALSE(std::filesystem::exists(scratch.path() / "data" / "SavedGame.json"))
            << c.args << ": refused before the game started";
    }
}

// A huge value, path or line of a file gets a short message that quotes a little of it: no
// message holds more than the first 80 characters of what it was given.
TEST(CommandLine, MessagesQuoteOnlyTheStartOfAHugeValue) {
    ScratchFolder scratch("cli");
    const std::string huge(100000, 'x');
    testing::WriteText(scratch.path() / "long.rec",
                       "henna-record v1 scene=GirlSpa\n1 down 1 1 " + std::string(1 << 20, 'x'));
    // A path of long names: each is a name the system takes, the whole is not.
    std::string longPath = scratch.path().string();
    while (longPath.size() < 5000)
        longPath += "/" + std::string(200, 'x');
    const std::string data = " --data-dir '" + (scratch.path() / "data").string() + "'";
    struct Case {
        std::string args;
        int exit;
    };
    const Case cases[] = {
        {"--headless --seconds " + huge + data, 2},
        {"--headless --scene " + huge + data, 2},
        {"--headless --log-level " + huge + data, 2},
        {"--headless --autoplay " + huge + data, 2},
        {"--headless --seed " + huge + data, 2},
        {"--headless --assets " + huge + data, 2},
        {"--headless --" + huge + data, 2},
        {"--headless --replay '" + (scratch.path() / "long.rec").string() + "'" + data, 2},
        {"--headless --replay '" + longPath + "'" + data, 2},
        {"--headless --seconds 1 --dump '" + longPath + "'" + data, 2},
        {"--headless --seconds 1 --record '" + longPath + "'" + data, 2},
        {"--headless --seconds 1 --screenshots '" + longPath + "'" + data, 2},
        {"--headless --seconds 1 --data-dir '" + longPath + "'", 0},
    };
    const std::string tooMuch(kMaxQuotedChars + 1, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.substr(0, 60));
        const auto r = RunHenna(c.args, scratch.path());
        EXPECT_EQ(r.exit, c.exit) << r.err.substr(0, 2000);
        EXPECT_EQ(r.err.find(tooMuch), std::string::npos) << r.err.substr(0, 2000);
    }
}

// The game's own outputs replace what is at their names: a device, FIFO or folder there is
// refused before the run and left as it was (a link to /dev/null stands for a device, so a
// fault replaces the link, never the device).
TEST(CommandLine, OutputsNeverReplaceADeviceFifoOrFolder) {
    namespace fs = std::filesystem;
    struct Kind {
        const char* name;
        void (*make)(const fs::path&);
    };
    const Kind kinds[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }},
        {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
    };
    struct Output {
        const char* option;
        const char* name;  ///< what the option is given, in the scratch folder
        const char* made;  ///< where the hostile entry is made
    };
    const Output outputs[] = {
        {"--dump", "out", "out"},
        {"--record", "out", "out"},
        {"--screenshots", "shots", "shots/Consent.png"},
    };
    for (const Kind& kind : kinds) {
        for (const Output& output : outputs) {
            SCOPED_TRACE(std::string(output.option) + " at " + kind.name);
            ScratchFolder scratch("cli");
            const fs::path made = scratch.path() / output.made;
            fs::create_directories(made.parent_path());
            kind.make(made);
            const auto type = fs::symlink_status(made).type();
            const auto r = RunHenna("--headless --seconds 1 --scene Consent --data-dir '" +
                                        (scratch.path() / "data").string() + "' " + output.option +
                                        " '" + (scratch.path() / output.name).string() + "'",
                                    scratch.path());
            EXPECT_EQ(r.exit, 2) << r.err;
            EXPECT_NE(r.err.find("not a file"), std::string::npos) << r.err;
            EXPECT_EQ(fs::symlink_status(made).type(), type);
            EXPECT_FALSE(fs::exists(scratch.path() / "data" / "SavedGame.json"))
                << "refused before the game started";
        }
    }
}

// --lang plays in that language whatever the system says (here Indonesian), and takes a
// locale's form of a language's name too; without it the system's language is played.
TEST(CommandLine, LangPlaysInThatLanguage) {
    struct Case {
        const char* lang;
        const char* play;  // the main menu's Play button
    };
    const Case cases[] = {{"hi", "खेलो"}, {"es_MX.UTF-8", "JUGAR"}, {"en", "PLAY"}, {"", "MAIN"}};
    for (const Case& c : cases) {
        ScratchFolder scratch("cli-lang");
        const auto dump = scratch.path() / "menu.json";
        const std::string lang = *c.lang ? std::string("--lang ") + c.lang : "";
        const auto r = testing::RunProgram(
            "env",
            std::string("LANGUAGE=id LANG=id_ID.UTF-8 '") + HENNA_EXE + "' --headless " + lang +
                " --scene MyMainMenu --seconds 1 --dump '" + dump.string() + "' --data-dir '" +
                (scratch.path() / "data").string() + "'",
            scratch.path());
        EXPECT_EQ(r.exit, 0) << c.lang << ": " << r.err;
        EXPECT_NE(testing::ReadText(dump).find(std::string("\"") + c.play + "\""),
                  std::string::npos)
            << c.lang;
    }
}

}  // namespace
}  // namespace henna
