// The left story: kept when a story scene starts, back after a restart, gone after the
// wedding, and a damaged bookmark is one warning and no Continue.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGame.h"
#include "game/core/GameManager.h"
#include "game/core/StoryBookmark.h"
#include "game/story/Wedding.h"
#include "tests/support/HennaRun.h"

namespace henna::game {
namespace {

TestWorldOptions In(const testing::ScratchFolder& data) {
    TestWorldOptions options;
    options.dataDir = data.path();
    return options;
}

TEST(StoryBookmark, AStoryScenesStartKeepsItAndTheLooksChosenBeforeItAcrossARestart) {
    RegisterGameComponents();
    testing::ScratchFolder data("bookmark");
    {
        // Both runs use the same data folder; the inner scope ends the first TestWorld before the
        // second one opens it.
        TestWorld tw(In(data));
        GameManager& run = GameManager::Instance();
        // Set before LoadScene, because the bookmark is to hold the looks as they stood when the
        // scene started.
        run.selectedHairs = 3;
        run.selectedLipstick = 2;
        run.selectedNeckless = 4;
        ASSERT_TRUE(tw.LoadScene("GirlDressing"));
        tw.Step();
        EXPECT_EQ(StoryBookmark::Saved(), Scenes::GirlDressing);
    }
    // A new run (the game closed and opened again): the run state starts at zero.
    TestWorld tw(In(data));
    GameManager& run = GameManager::Instance();
    EXPECT_EQ(run.selectedHairs, 0);
    run.selectedDress = 5;  // left over from something else: Continue does not keep it
    ASSERT_EQ(StoryBookmark::Resume(), Scenes::GirlDressing);
    EXPECT_EQ(run.selectedHairs, 3);
    EXPECT_EQ(run.selectedLipstick, 2);
    EXPECT_EQ(run.selectedNeckless, 4);
    // No dress was chosen before the bookmark was kept, so Resume has to put 0 in place of the 5
    // set above instead of merging the two states.
    EXPECT_EQ(run.selectedDress, 0);
    EXPECT_FALSE(tw.log().Contains("Story bookmark"));
}

TEST(StoryBookmark, OnlyStoryScenesAreKeptAndTheWeddingsHomeEndsTheStory) {
    RegisterGameComponents();
    TestWorld tw;
    ASSERT_TRUE(tw.LoadScene("MyMainMenu"));
    tw.Step();
    // Checked before the wedding loads, so the bookmark found further down can come only from that
    // scene's start.
    EXPECT_FALSE(StoryBookmark::Saved());
    ASSERT_TRUE(tw.LoadScene("Wedding"));
    tw.Step();
    EXPECT_EQ(StoryBookmark::Saved(), Scenes::Wedding);
    tw.Find("/Controller")->GetComponent<Wedding>()->Home();
    EXPECT_FALSE(StoryBookmark::Saved());
    // Saved() is also empty for a bookmark that cannot be read, so the keys are looked up by
    // themselves to show that they were removed.
    EXPECT_FALSE(Prefs::HasKey(StoryBookmark::kSceneKey));
    EXPECT_FALSE(Prefs::HasKey(StoryBookmark::kChoicesKey));
    // Gone from the file too, not only from memory.
    EXPECT_EQ(tw.ReadDataFile("prefs.json").find(StoryBookmark::kSceneKey), std::string::npos);
}

TEST(StoryBookmark, ABookmarkThatCannotBeReadIsOneWarningAndNoContinue) {
    struct Case {
        const char* what;
        const char* scene;    ///< nullptr: stored as a number instead of a text
        const char* choices;  ///< nullptr: missing
    };
    // Has to outlive the cases, which hold just the pointer from c_str().
    const std::string longName(5000, 'Q');
    const Case cases[] = {
        {"a scene outside the story", "MyGamePlay", "{}"},
        {"a name too long to quote whole", longName.c_str(), "{}"},
        {"no such scene", "Atlantis", "{}"},
        {"a number for the scene", nullptr, "{}"},
        {"looks that are not JSON", "GirlJewelry", "{\"selectedHairs\": 2"},
        {"looks that are a list", "GirlJewelry", "[1, 2]"},
        {"no looks", "GirlJewelry", nullptr},
    };
    RegisterGameComponents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld tw;
        // A null scene puts the number 10 under the key, so the key exists but holds the wrong
        // kind of value.
        if (c.scene)
            Prefs::SetString(StoryBookmark::kSceneKey, c.scene);
        else
            Prefs::SetInt(StoryBookmark::kSceneKey, 10);
        if (c.choices) Prefs::SetString(StoryBookmark::kChoicesKey, c.choices);
        // Not the default, so a Resume that cleared the looks before giving up would show.
        GameManager::Instance().selectedVeil = 4;
        EXPECT_FALSE(StoryBookmark::Saved());
        EXPECT_FALSE(StoryBookmark::Resume());
        EXPECT_EQ(GameManager::Instance().selectedVeil, 4) << "the run state is left alone";
        // Saved and Resume have both met the same bad bookmark by now, and the two calls together
        // may log it once.
        EXPECT_EQ(tw.log().Count("Story bookmark"), 1);
        // The bound leaves room for two excerpts of full length and 100 characters of other
        // wording; the 5000-letter name is the case meant for it.
        for (const LogLine& line : tw.log().lines())
            EXPECT_LT(line.text.size(), 2 * kMaxQuotedChars + 100) << "quotes a short excerpt";
    }
}

TEST(StoryBookmark, ALookOfTheWrongKindStartsAsItemZeroAndTheOthersComeBack) {
    RegisterGameComponents();
    TestWorld tw;
    Prefs::SetString(StoryBookmark::kSceneKey, "GirlJewelry");
    Prefs::SetString(StoryBookmark::kChoicesKey,
                     R"({"selectedHairs": 2, "selectedShade": "blue", "selectedLash": 1.5})");
    // One bad look does not reject the whole bookmark: the 2 is restored, while the text "blue"
    // and the fraction 1.5 each become 0.
    ASSERT_EQ(StoryBookmark::Resume(), Scenes::GirlJewelry);
    const GameManager& run = GameManager::Instance();
    EXPECT_EQ(run.selectedHairs, 2);
    EXPECT_EQ(run.selectedShade, 0);
    EXPECT_EQ(run.selectedLash, 0);
    // One message for selectedShade and one for selectedLash.
    EXPECT_EQ(tw.log().Count("that look starts as item 0"), 2);
}

}  // namespace
}  // namespace henna::game
