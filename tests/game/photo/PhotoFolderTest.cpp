// Where photos go and what they are called: the pictures folder as xdg-user-dir names it (or
// ~/Pictures), names that never replace an earlier photo, the newest photo by name, and how
// the toast names the place.
#include "game/photo/PhotoFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/HennaRun.h"

namespace henna::game {
namespace {

namespace fs = std::filesystem;
using henna::testing::ScratchFolder;
using henna::testing::WriteText;

// Runs with HOME pointing into a scratch folder, restored afterwards.
class PhotoFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* home = std::getenv("HOME")) oldHome_ = home;
        ::setenv("HOME", home().c_str(), 1);
    }
    void TearDown() override {
        if (oldHome_)
            ::setenv("HOME", oldHome_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    [[nodiscard]] fs::path home() const { return scratch_.path() / "home"; }
    // A stand-in for xdg-user-dir: a script that prints `output` and exits with `exit`.
    [[nodiscard]] std::string FakeProgram(const std::string& output, int exit,
                                          const std::string& before = "") const {
        const fs::path script = scratch_.path() / "fake-xdg-user-dir";
        WriteText(script, "#!/bin/sh\n[ \"$1\" = PICTURES ] || exit 9\n" + before +
                              "printf '%s\\n' '" + output + "'\nexit " + std::to_string(exit) +
                              "\n");
        ::chmod(script.c_str(), 0755);
        return script.string();
    }

    ScratchFolder scratch_{"photos"};
    std::optional<std::string> oldHome_;
};

TEST_F(PhotoFolderTest, ThePicturesFolderIsWhatXdgUserDirNamesElseHomePictures) {
    struct Case {
        const char* what;
        std::string output;
        int exit;
        fs::path expected;
    };
    const fs::path pictures = scratch_.path() / "Bilder";
    const std::vector<Case> cases = {
        {"a pictures folder is set", pictures.string(), 0, pictures / "Henna"},
        {"none is set: it answers with home", home().string(), 0, home() / "Pictures" / "Henna"},
        {"it fails", pictures.string(), 1, home() / "Pictures" / "Henna"},
        {"it answers with a relative path", "Bilder", 0, home() / "Pictures" / "Henna"},
        {"it answers nothing", "", 0, home() / "Pictures" / "Henna"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PhotoFolder::DefaultPath(FakeProgram(c.output, c.exit)), c.expected) << c.what;
    EXPECT_EQ(PhotoFolder::DefaultPath((scratch_.path() / "no-such-program").string()),
              home() / "Pictures" / "Henna")
        << "no xdg-user-dir at all";
    // One that never answers is given up on (and stopped), not waited for forever; the
    // test gives it a short time instead of the game's own.
    EXPECT_EQ(PhotoFolder::DefaultPath(FakeProgram(pictures.string(), 0, "exec sleep 600\n"),
                                       std::chrono::milliseconds(100)),
              home() / "Pictures" / "Henna")
        << "it hangs";
}

TEST_F(PhotoFolderTest, TheOverrideReplacesTheWholePathUntilCleared) {
    PhotoFolder::SetOverride(scratch_.path() / "mine");
    EXPECT_EQ(PhotoFolder::Path(), scratch_.path() / "mine");
    PhotoFolder::SetOverride({});
    EXPECT_NE(PhotoFolder::Path(), scratch_.path() / "mine");
}

TEST_F(PhotoFolderTest, NamesComeFromTheDateAndNeverReplaceAnEarlierPhoto) {
    std::tm when{};
    when.tm_year = 124;
    when.tm_mon = 0;
    when.tm_mday = 1;
    when.tm_hour = 12;
    const std::string stem = PhotoFolder::FileStem(when);
    EXPECT_EQ(stem, "wedding-2024-01-01-120000");
    EXPECT_EQ(PhotoFolder::DateText(when), "1 January 2024");

    const fs::path folder = scratch_.path() / "shots";
    fs::create_directories(folder);
    EXPECT_EQ(PhotoFolder::FreeName(folder, stem), folder / (stem + ".png"));
    WriteText(folder / (stem + ".png"), "first");
    EXPECT_EQ(PhotoFolder::FreeName(folder, stem), folder / (stem + "-2.png"));
    WriteText(folder / (stem + "-2.png"), "second");
    EXPECT_EQ(PhotoFolder::FreeName(folder, stem), folder / (stem + "-3.png"));
}

TEST_F(PhotoFolderTest, TheNewestPhotoIsTheLatestTimeThenTheHighestNumber) {
    const fs::path folder = scratch_.path() / "shots";
    fs::create_directories(folder);
    EXPECT_EQ(PhotoFolder::Newest(folder), fs::path()) << "an empty folder has none";
    EXPECT_EQ(PhotoFolder::Newest(folder / "missing"), fs::path());
    for (const char* name : {"wedding-2023-12-31-235959-12.png", "wedding-2024-01-01-120000.png",
                             "wedding-2024-01-01-120000-9.png", "wedding-2024-01-01-120000-10.png",
                             "notes.txt", "wedding-2099-01-01-000000.jpg",
                             "wedding-2099-01-01-00000x.png", "wedding-2099-01-01-000000-x.png"})
        WriteText(folder / name, "png");
    fs::create_directories(folder / "wedding-2099-01-01-000000.png");  // a folder, not a photo
    EXPECT_EQ(PhotoFolder::Newest(folder), folder / "wedding-2024-01-01-120000-10.png");
}

TEST_F(PhotoFolderTest, ThePlayerIsToldThePlaceFromHomeWhenItIsInside) {
    EXPECT_EQ(PhotoFolder::Shown(home() / "Pictures" / "Henna" / "a.png"), "Pictures/Henna/a.png");
    EXPECT_EQ(PhotoFolder::Shown("/srv/photos/a.png"), "/srv/photos/a.png");
    EXPECT_EQ(PhotoFolder::Shown(home() / ".." / "elsewhere" / "a.png"),
              (scratch_.path() / "elsewhere" / "a.png").string());
}

}  // namespace
}  // namespace henna::game
