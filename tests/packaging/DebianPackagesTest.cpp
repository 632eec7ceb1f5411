// The Debian packages as `make package` makes them, built from this build into a scratch
// folder: lintian has no error or warning to report on them (nor the hardening notes that
// the build's flags are there to silence), the game, its manual page and its menu entry lie
// where Debian looks for them, and the two packages unpacked together pass AppStream's check
// of an installed tree (the metainfo, the desktop entry it names and the icon).
//
// Building and checking the packages takes a while, so it is done once, in one test.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/HennaRun.h"

namespace henna {
namespace {

namespace fs = std::filesystem;
using testing::RunProgram;
using testing::ScratchFolder;

bool Installed(const std::string& program) {
    return std::system(("command -v '" + program + "' >/dev/null 2>&1").c_str()) == 0;
}

std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// Notes lintian gives only as information, for faults the build is set up to avoid: a
// package with one of them was built without Debian's flags or stripped the wrong way.
bool IsMendedNote(const std::string& tag) {
    static const std::regex mended(
        "hardening-no-.*|binary-has-unneeded-section|"
        "package-contains-documentation-outside-usr-share-doc");
    return std::regex_match(tag, mended);
}

// "E: henna: no-copyright-file" -> the lines that must not be there, as "E henna: tag ...".
std::vector<std::string> Complaints(const std::string& lintianOutput) {
    static const std::regex line("^([EWI]): ([^ :]+)(?: [^:]+)?: ([^ ]+)(.*)$");
    std::vector<std::string> found;
    std::istringstream in(lintianOutput);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (!std::regex_match(l, m, line)) continue;
        if (m[1] == "I" && !IsMendedNote(m[3])) continue;
        found.push_back(m[1].str() + " " + m[2].str() + ": " + m[3].str() + m[4].str());
    }
    return found;
}

TEST(DebianPackages, PassLintianAndInstallWhereDebianLooks) {
    if (!HENNA_PACKAGED_BUILD)
        GTEST_SKIP() << "the packages are made from the optimised, hardened build (make package)";
    for (const char* tool : {"dpkg-deb", "lintian", "appstreamcli", "desktop-file-validate"})
        if (!Installed(tool))
            GTEST_SKIP() << tool << " is not installed (tools/setup.sh installs it)";

    ScratchFolder scratch("packages");
    const fs::path debs = scratch.path() / "debs";
    const auto built =
        RunProgram(HENNA_CPACK,
                   "-G DEB --config " + Quoted(fs::path(HENNA_BINARY_DIR) / "CPackConfig.cmake") +
                       " -B " + Quoted(debs),
                   scratch.path());
    ASSERT_EQ(built.exit, 0) << built.out << built.err;
    fs::path game;  // henna_<version>_<this machine's architecture>.deb
    for (const auto& e : fs::directory_iterator(debs))
        if (e.path().filename().string().rfind("henna_" HENNA_VERSION "_", 0) == 0) game = e.path();
    const fs::path data = debs / "henna-data_" HENNA_VERSION "_all.deb";
    ASSERT_TRUE(fs::is_regular_file(game)) << game << "\n" << built.out;
    ASSERT_TRUE(fs::is_regular_file(data)) << data << "\n" << built.out;

    {
        SCOPED_TRACE("lintian");
        const auto run = RunProgram(
            "lintian", "--display-info --no-tag-display-limit " + Quoted(game) + " " + Quoted(data),
            scratch.path());
        EXPECT_TRUE(run.exit == 0 || run.exit == 2) << "lintian did not run: " << run.err;
        std::string tags;
        for (const std::string& c : Complaints(run.out))
            tags += "\n  " + c;
        EXPECT_EQ(tags, "") << "lintian's tags on the packages";
    }

    // The two packages as dpkg would lay them out on a machine.
    const fs::path root = scratch.path() / "root";
    for (const fs::path& deb : {game, data}) {
        const auto unpacked =
            RunProgram("dpkg-deb", "-x " + Quoted(deb) + " " + Quoted(root), scratch.path());
        ASSERT_EQ(unpacked.exit, 0) << deb << ": " << unpacked.err;
    }
    {
        SCOPED_TRACE("where the files lie");
        struct Place {
            const char* path;
            bool shipped;
        };
        const Place places[] = {
            {"usr/games/henna", true},
            {"usr/lib/games/henna/henna-sdl.so", true},  // the window module
            {"usr/bin/henna", false},
            {"usr/share/man/man6/henna.6.gz", true},
            {"usr/share/applications/org.hennagame.henna.desktop", true},
            {"usr/share/metainfo/org.hennagame.henna.metainfo.xml", true},
            {"usr/share/games/henna/assets/game.json", true},
            {"usr/share/icons/hicolor/scalable/apps/henna.svg", true},
            {"usr/share/doc/henna/copyright", true},
            {"usr/share/doc/henna-data/copyright", true},
            // The typefaces come from fonts-dejavu-core and fonts-noto-core.
            {"usr/share/games/henna/assets/fonts", false},
        };
        for (const Place& p : places)
            EXPECT_EQ(fs::exists(root / p.path), p.shipped)
                << p.path << (p.shipped ? " is missing" : " should not be shipped");
    }
    {
        SCOPED_TRACE("the desktop entry and the metainfo as installed");
        const auto desktop = RunProgram(
            "desktop-file-validate",
            Quoted(root / "usr/share/applications/org.hennagame.henna.desktop"), scratch.path());
        EXPECT_EQ(desktop.exit, 0) << desktop.out << desktop.err;
        EXPECT_EQ(desktop.out + desktop.err, "");
        // The addresses are checked for form only: the build machine may have no network.
        const auto tree = RunProgram("appstreamcli",
                                     "validate-tree --pedantic --no-net --no-color " + Quoted(root),
                                     scratch.path());
        EXPECT_EQ(tree.exit, 0) << tree.out << tree.err;
        const std::string said = std::regex_replace(
            tree.out + tree.err, std::regex(".*Validation was successful\\.\\s*"), "");
        EXPECT_EQ(said, "");
    }
    {
        SCOPED_TRACE("what the game needs beside itself");
        const auto fields =
            RunProgram("dpkg-deb", "-f " + Quoted(game) + " Depends Recommends", scratch.path());
        for (const char* needed : {"henna-data (= " HENNA_VERSION ")", "fonts-dejavu-core",
                                   "fonts-noto-core", "xdg-utils"})
            EXPECT_NE(fields.out.find(needed), std::string::npos) << needed << " in " << fields.out;
    }
}

}  // namespace
}  // namespace henna
