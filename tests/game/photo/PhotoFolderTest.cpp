// Where photos go and what they are called: the pictures folder the desktop's user-dirs.dirs
// names, read as xdg-user-dir reads it (or ~/Pictures), names that never replace an earlier
// photo, the newest photo by name, and how the toast names the place.
#include "game/photo/PhotoFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/HennaRun.h"

namespace henna::game {
namespace {

namespace fs = std::filesystem;
using henna::testing::ScratchFolder;
using henna::testing::WriteText;

// Sets an environment variable (or unsets it, for nothing) until the end of the scope.
class ScopedVariable {
  public:
    // The old value is copied before Set runs, because the pointer getenv returns may not outlive
    // a change to the variable.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~ScopedVariable() { Set(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    // No value and an empty one differ: nullopt removes the variable, while "" would leave it set
    // but empty.
    void Set(const std::optional<std::string>& value) {
        if (value)
            ::setenv(name_, value->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // Only the pointer is kept, and the destructor uses it again, so the name must outlive the
    // object, as a string literal does.
    const char* name_;
    // Stays empty when the variable was not set, so the destructor unsets it again.
    std::optional<std::string> old_;
};

// Runs with HOME pointing into a scratch folder, and no folder named by the environment.
class PhotoFolderTest : public ::testing::Test {
  protected:
    [[nodiscard]] fs::path home() const { return scratch_.path() / "home"; }

    // Must be declared before home_, whose initialiser reads it through home(). Members go in
    // reverse order, so the variables are restored before the scratch folder is destroyed.
    ScratchFolder scratch_{"photos"};
    ScopedVariable home_{"HOME", home().string()};
    // Unset, with the next one, so that the settings of whoever runs the tests cannot steer the
    // results.
    ScopedVariable config_{"XDG_CONFIG_HOME", std::nullopt};
    ScopedVariable pictures_{"XDG_PICTURES_DIR", std::nullopt};
};

TEST_F(PhotoFolderTest, ThePicturesFolderIsTheOneTheDesktopNamesElseHomePictures) {
    struct Case {
        const char* what;
        std::optional<std::string> dirsFile;     // ~/.config/user-dirs.dirs, none when empty
        std::optional<std::string> environment;  // XDG_PICTURES_DIR
        fs::path expected;
    };
    const fs::path fallback = home() / "Pictures" / "Henna";
    // Every expected path ends in "Henna", added to whatever folder was found. In the shell case,
    // "/good" holds although later lines follow it, because a line that cannot be read does not
    // undo an earlier one. The last case shows that an empty value in the file still counts as an
    // answer: it leads to the fallback, not to the environment's folder.
    const std::vector<Case> cases = {
        {"as the desktop writes it",
         "# written by xdg-user-dirs-update\n"
         "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         std::nullopt, home() / "Bilder" / "Henna"},
        {"an absolute path", "XDG_PICTURES_DIR=\"/srv/photos\"\n", std::nullopt,
         fs::path("/srv/photos") / "Henna"},
        {"unquoted, braces round HOME", "XDG_PICTURES_DIR=${HOME}/Fotos\n", std::nullopt,
         home() / "Fotos" / "Henna"},
        {"the last line holds", "XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"\n", std::nullopt,
         fs::path("/b") / "Henna"},
        {"home itself means none is set", "XDG_PICTURES_DIR=\"$HOME\"\n", std::nullopt, fallback},
        {"a relative path", "XDG_PICTURES_DIR=\"Bilder\"\n", std::nullopt, fallback},
        {"no line for pictures", "XDG_MUSIC_DIR=\"$HOME/Musik\"\n", std::nullopt, fallback},
        {"no file", std::nullopt, std::nullopt, fallback},
        {"what needs a shell is passed over",
         "XDG_PICTURES_DIR=\"/good\"\nXDG_PICTURES_DIR=\"$(echo /bad)\"\n"
         "XDG_PICTURES_DIR=\"$USER/x\"\nXDG_PICTURES_DIR_OLD=\"/old\"\n",
         std::nullopt, fs::path("/good") / "Henna"},
        {"no file: the environment's", std::nullopt, "/env/pictures",
         fs::path("/env/pictures") / "Henna"},
        {"the file before the environment", "XDG_PICTURES_DIR=\"/file\"\n", "/env/pictures",
         fs::path("/file") / "Henna"},
        {"an empty value in the file", "XDG_PICTURES_DIR=\"\"\n", "/env/pictures", fallback},
    };
    for (const Case& c : cases) {
        const fs::path file = home() / ".config" / "user-dirs.dirs";
        fs::create_directories(file.parent_path());
        // Clears the file of the case before, or a case with no file would read that one. Removing
        // a file that is not there is no error.
        fs::remove(file);
        if (c.dirsFile) WriteText(file, *c.dirsFile);
        // Lives for one turn of the loop, then puts back the unset state made by the fixture.
        ScopedVariable environment("XDG_PICTURES_DIR", c.environment);
        EXPECT_EQ(PhotoFolder::DefaultPath(), c.expected) << c.what;
    }
    // XDG_CONFIG_HOME moves the file.
    const fs::path elsewhere = scratch_.path() / "config";
    fs::create_directories(elsewhere);
    // The last case left a file in ~/.config with an empty value, which would give the fallback,
    // so "Elsewhere" can only come from this one.
    WriteText(elsewhere / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Elsewhere\"\n");
    ScopedVariable config("XDG_CONFIG_HOME", elsewhere.string());
    EXPECT_EQ(PhotoFolder::DefaultPath(), home() / "Elsewhere" / "Henna");
}

TEST_F(PhotoFolderTest, TheOverrideReplacesTheWholePathUntilCleared) {
    PhotoFolder::SetOverride(scratch_.path() / "mine");
    EXPECT_EQ(PhotoFolder::Path(), scratch_.path() / "mine");
    // The override belongs to PhotoFolder, not to the fixture, and would last into later tests.
    // The check above is an EXPECT, so this line is reached even when it fails.
    PhotoFolder::SetOverride({});
    EXPECT_NE(PhotoFolder::Path(), scratch_.path() / "mine");
}

TEST_F(PhotoFolderTest, NamesComeFromTheDateAndNeverReplaceAnEarlierPhoto) {
    // std::tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024. Minutes
    // and seconds stay zero from the braces, which gives "120000" at the end of the stem.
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
    // FreeName only proposes a name. The test writes each file itself before asking again, and the
    // numbering starts at 2 because the first photo carries none.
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
    // The 2023 photo has the highest number, yet loses on time. Of the three from 2024, 10 must
    // beat 9, which a plain text comparison would get wrong. The names from 2099 would win if
    // accepted, but each breaks the pattern: a wrong extension, a letter among the digits, a
    // suffix that is no number.
    for (const char* name : {"wedding-2023-12-31-235959-12.png", "wedding-2024-01-01-120000.png",
                             "wedding-2024-01-01-120000-9.png", "wedding-2024-01-01-120000-10.png",
                             "notes.txt", "wedding-2099-01-01-000000.jpg",
                             "wedding-2099-01-01-00000x.png", "wedding-2099-01-01-000000-x.png"})
        WriteText(folder / name, "png");
    // This name fits the pattern and has the latest time, so only the check for a regular file
    // keeps it out.
    fs::create_directories(folder / "wedding-2099-01-01-000000.png");  // a folder, not a photo
    EXPECT_EQ(PhotoFolder::Newest(folder), folder / "wedding-2024-01-01-120000-10.png");
}

TEST_F(PhotoFolderTest, ThePlayerIsToldThePlaceFromHomeWhenItIsInside) {
    EXPECT_EQ(PhotoFolder::Shown(home() / "Pictures" / "Henna" / "a.png"), "Pictures/Henna/a.png");
    EXPECT_EQ(PhotoFolder::Shown("/srv/photos/a.png"), "/srv/photos/a.png");
    // The path begins with the home folder as text but leads out of it, so the ".." has to be
    // resolved before the two are compared. The full path is then shown in its resolved form.
    EXPECT_EQ(PhotoFolder::Shown(home() / ".." / "elsewhere" / "a.png"),
              (scratch_.path() / "elsewhere" / "a.png").string());
}

}  // namespace
}  // namespace henna::game
