// The main menu's last photo: shown framed when the photo folder has one (the newest by
// name), opened over the whole screen by a tap and closed by the next; absent otherwise.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "game/RegisterGame.h"
#include "game/photo/PhotoFolder.h"
#include "tests/support/DailyRewardWindow.h"
#include "tests/support/HennaRun.h"

namespace henna::game {
namespace {

namespace fs = std::filesystem;
using henna::testing::ScratchFolder;
using henna::testing::WriteText;

class LastPhotoThumbnailTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterGameComponents();
        PhotoFolder::SetOverride(scratch.path());
    }
    void TearDown() override { PhotoFolder::SetOverride({}); }
    void StartMenu() {
        ASSERT_TRUE(tw.LoadScene("MyMainMenu"));
        tw.Step(2);
        henna::testing::CloseDailyRewardWindow(tw);
    }
    [[nodiscard]] GameObject* Find(std::string_view path) const { return tw.Find(path); }

    ScratchFolder scratch{"last-photo"};
    TestWorld tw;
};

TEST_F(LastPhotoThumbnailTest, TheNewestPhotoIsShownFramedAndOpensFullScreen) {
    WriteText(scratch.path() / "wedding-2024-01-01-120000.png", "older");
    WriteText(scratch.path() / "wedding-2024-01-01-120000-2.png", "newest");
    StartMenu();
    GameObject* thumbnail = Find("/Canvas/MenuPanel/LastPhoto");
    GameObject* viewer = Find("/Canvas/PhotoViewer");
    const Sprite newest = Sprite::FromFile(scratch.path() / "wedding-2024-01-01-120000-2.png");
    ASSERT_TRUE(thumbnail->activeSelf());
    EXPECT_EQ(thumbnail->GetComponent<Image>()->sprite, newest);
    EXPECT_FALSE(viewer->activeSelf());

    tw.TapObject(thumbnail);
    ASSERT_TRUE(viewer->activeSelf());
    EXPECT_EQ(Find("/Canvas/PhotoViewer/Picture")->GetComponent<Image>()->sprite, newest);
    tw.Tap({60, 900});  // anywhere
    EXPECT_FALSE(viewer->activeSelf());
}

// A photo writer killed mid-write leaves its temporary file; the menu, looking at the folder,
// removes those whose writer is gone and touches nothing else.
TEST_F(LastPhotoThumbnailTest, TemporariesOfAKilledPhotoWriterGoWhenTheMenuOpens) {
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string gone = std::to_string(dead), alive = std::to_string(::getppid());
    const fs::path photo = scratch.path() / "wedding-2024-01-01-120000.png";
    const fs::path stale = scratch.path() / (".wedding-2024-01-01-120000-2.png.tmp." + gone + ".0");
    const fs::path writing =
        scratch.path() / (".wedding-2024-01-01-120001.png.tmp." + alive + ".0");
    const fs::path notAPhoto = scratch.path() / (".notes.txt.tmp." + gone + ".0");
    for (const fs::path& file : {photo, stale, writing, notAPhoto})
        WriteText(file, "\x89PNG");
    StartMenu();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(photo));
    EXPECT_TRUE(fs::exists(writing)) << "its writer may still be at work";
    EXPECT_TRUE(fs::exists(notAPhoto));
}

TEST_F(LastPhotoThumbnailTest, WithoutAPhotoThereIsNoThumbnail) {
    WriteText(scratch.path() / "notes.txt", "not a photo");
    StartMenu();
    EXPECT_FALSE(Find("/Canvas/MenuPanel/LastPhoto")->activeSelf());
}

}  // namespace
}  // namespace henna::game
