// End to end: `cmake --install` lays the game out as a desktop application, and the installed
// copy, moved elsewhere, plays the story from its own folders rather than the build tree's,
// with the system's fonts and never in the player's data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/HennaRun.h"

namespace henna {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::RunProgram;
using testing::ScratchFolder;

class InstallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto installed = RunProgram(
            HENNA_CMAKE, "--install '" HENNA_BINARY_DIR "' --prefix '" + staged().string() + "'",
            scratch_.path());
        ASSERT_EQ(installed.exit, 0) << installed.out << installed.err;
        // A prefix is relocatable: nothing may point back at where it was installed.
        fs::rename(staged(), prefix());
    }
    fs::path staged() const { return scratch_.path() / "staged"; }
    fs::path prefix() const { return scratch_.path() / "prefix"; }

    ScratchFolder scratch_{"install"};
};

TEST_F(InstallTest, LaysOutTheDesktopApplication) {
    const fs::path share = prefix() / "share";
    for (const char* file :
         {"games/henna/assets/game.json", "games/henna/assets/scenes/Wedding.json",
          "games/henna/art/manifest.json", "games/henna/art/bg_wedding.png",
          "icons/hicolor/48x48/apps/henna.png", "icons/hicolor/256x256/apps/henna.png",
          "icons/hicolor/scalable/apps/henna.svg", "metainfo/org.hennagame.henna.metainfo.xml",
          "man/man6/henna.6.gz", "doc/henna/copyright", "doc/henna/changelog.gz"})
        EXPECT_TRUE(fs::is_regular_file(share / file)) << file;
    EXPECT_TRUE(fs::perms::none !=
                (fs::status(prefix() / "bin" / "henna").permissions() & fs::perms::owner_exec));
    // The window module, a private library: not executable, as Debian wants shared objects.
    const fs::path module = prefix() / "lib" / "games" / "henna" / "henna-sdl.so";
    EXPECT_TRUE(fs::is_regular_file(module));
    EXPECT_TRUE(fs::perms::none == (fs::status(module).permissions() & fs::perms::owner_exec));
    const std::string entry = ReadText(share / "applications" / "org.hennagame.henna.desktop");
    EXPECT_NE(entry.find("\nExec=henna\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=henna\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nCategories=Game;"), std::string::npos) << entry;
    // The player's data folder of a ~/.local install is share/henna: nothing installed goes
    // there, so deleting one never deletes the other. The fonts come from fonts-dejavu-core.
    EXPECT_FALSE(fs::exists(share / "henna"));
    EXPECT_FALSE(fs::exists(share / "games" / "henna" / "assets" / "fonts"));
    // Only the data package carries a doc folder of its own name.
    EXPECT_FALSE(fs::exists(share / "doc" / "henna-data"));
}

TEST_F(InstallTest, InstalledGamePlaysTheStoryFromItsOwnFolders) {
    const auto run =
        RunProgram((prefix() / "bin" / "henna").string(),
                   "--headless --autoplay --data-dir '" + (scratch_.path() / "data").string() + "'",
                   scratch_.path());
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_NE(run.out.find("autoplay: finished"), std::string::npos) << run.out;
    const std::string assets = (prefix() / "share" / "games" / "henna" / "assets").string();
    EXPECT_NE(run.err.find("Assets from " + assets), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_regular_file(scratch_.path() / "data" / "SavedGame.json"));
}

TEST_F(InstallTest, InstalledGameDrawsWithItsOwnPictures) {
#ifndef HENNA_HAVE_SDL
    GTEST_SKIP() << "this build draws no pictures (no window backend)";
#endif
    // The build tree's pictures are all there; a picture taken out of the installed copy
    // shows which folder the installed game reads.
    const fs::path missing = prefix() / "share" / "games" / "henna" / "art" / "bg_wedding.png";
    fs::remove(missing);
    const auto shots = scratch_.path() / "shots";
    const auto run =
        RunProgram("env",
                   "-u HENNA_ART_DIR '" + (prefix() / "bin" / "henna").string() +
                       "' --headless --scene Wedding --seconds 1 --screenshots '" + shots.string() +
                       "' --data-dir '" + (scratch_.path() / "data").string() + "'",
                   scratch_.path());
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_NE(run.err.find("'bg_wedding' has no picture (" + missing.string()), std::string::npos)
        << run.err;
    // Every other picture was found there, and the texts were drawn in the system's DejaVu.
    EXPECT_EQ(run.err.find("has no picture"), run.err.rfind("has no picture")) << run.err;
    EXPECT_EQ(run.err.find("could not be opened"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_regular_file(shots / "Wedding.png"));
}

}  // namespace
}  // namespace henna
