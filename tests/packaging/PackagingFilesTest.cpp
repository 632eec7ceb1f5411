// The files a Linux desktop reads about the game: the desktop entry and the AppStream metadata
// pass their validators with nothing to say, and every file that names a version names the
// build's project version.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/support/HennaRun.h"

namespace henna {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::RunProgram;
using testing::ScratchFolder;

const fs::path kPackaging = fs::path(HENNA_SOURCE_DIR) / "packaging";
const fs::path kDesktop = kPackaging / "linux" / "org.hennagame.henna.desktop";
const fs::path kMetainfo = kPackaging / "linux" / "org.hennagame.henna.metainfo.xml";

TEST(PackagingFiles, TheDesktopEntryAndMetainfoValidateWithoutAWord) {
    struct Check {
        const char* program;
        std::string args;
    };
    const Check checks[] = {
        {"desktop-file-validate", "'" + kDesktop.string() + "'"},
        // The addresses are checked for form only: the build machine may have no network.
        {"appstreamcli", "validate --pedantic --no-net --no-color '" + kMetainfo.string() + "'"},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.program);
        ScratchFolder scratch("packaging");
        const auto run = RunProgram(c.program, c.args, scratch.path());
        EXPECT_EQ(run.exit, 0) << run.out << run.err;
        // desktop-file-validate says nothing when content; appstreamcli only its verdict.
        std::string said = run.out + run.err;
        said = std::regex_replace(said, std::regex(".*Validation was successful\\.\\s*"), "");
        EXPECT_EQ(said, "") << "(is " << c.program << " installed? tools/setup.sh installs it)";
    }
}

TEST(PackagingFiles, TheChangelogAndTheReleaseNotesNameTheProjectVersion) {
    const std::string changelog = ReadText(kPackaging / "debian" / "changelog");
    EXPECT_EQ(changelog.rfind("henna (" HENNA_VERSION ") ", 0), 0u) << changelog.substr(0, 80);
    const std::string metainfo = ReadText(kMetainfo);
    std::smatch newest;
    ASSERT_TRUE(std::regex_search(metainfo, newest, std::regex("<release version=\"([^\"]+)\"")));
    EXPECT_EQ(newest[1], HENNA_VERSION) << "the newest release in the metainfo comes first";
}

TEST(PackagingFiles, EveryScreenshotOfTheMetainfoIsKeptInTheTree) {
    const std::string metainfo = ReadText(kMetainfo);
    const std::regex image(">https://[^<]*/screenshots/([^<]+)</image>");
    int shots = 0;
    for (auto it = std::sregex_iterator(metainfo.begin(), metainfo.end(), image);
         it != std::sregex_iterator(); ++it, ++shots)
        EXPECT_TRUE(fs::is_regular_file(kPackaging / "linux" / "screenshots" / (*it)[1].str()))
            << (*it)[1];
    EXPECT_GT(shots, 0);
}

}  // namespace
}  // namespace henna
