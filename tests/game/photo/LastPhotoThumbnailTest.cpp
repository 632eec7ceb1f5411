// The main menu's last photo: shown framed when the photo folder has one (the newest by
// name), opened over the whole screen by a tap and closed by the next; absent otherwise.
#include <gtest/gtest.h>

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

TEST_F(LastPhotoThumbnailTest, WithoutAPhotoThereIsNoThumbnail) {
    WriteText(scratch.path() / "notes.txt", "not a photo");
    StartMenu();
    EXPECT_FALSE(Find("/Canvas/MenuPanel/LastPhoto")->activeSelf());
}

}  // namespace
}  // namespace henna::game
