// What the makeup scene adds to the family: hair styles as switched images, the final panel,
// the three ways out, and its two diagnostic lines.
#include <gtest/gtest.h>

#include <string>

#include "game/dressup/GirlMakeup.h"
#include "tests/game/dressup/DressUpPlay.h"

namespace henna::game {
namespace {

using testing::DressUpRun;
using testing::DressUpTest;

// Plays the makeup scene from the first hair style to each way out and checks the images, coins,
// saved data, analytics and log lines on the way. Tests of a single visit use the fixture's run,
// and Complete takes them to the point where Next is shown. Tests that compare several routes make
// a new DressUpRun for each and reset the ad networks first, so neither a paid bonus nor an ad
// carries over. Coins are set after the required choices where a bonus is measured, so the
// difference comes from the way out alone.
struct MakeupScene : DressUpTest {
    GirlMakeup* scene() { return run().Find("/Controller")->GetComponent<GirlMakeup>(); }
    std::vector<bool> HairShown() {
        std::vector<bool> out;
        for (int k = 0; k < 6; ++k)
            out.push_back(run().ImageAt("/Canvas/Bride/Hair/Hair" + std::to_string(k))->enabled());
        return out;
    }
    /// Chooses a free item in each of the four required categories.
    void Complete() {
        // Tab 4, blush, is left out because it is not required. The first entry spells out
        // std::pair so that the compiler can deduce the list's type; the plain braces after it
        // then convert to the same pair.
        for (auto [tab, scroller] : {std::pair{1, "HairsScroller"},
                                     {2, "ShadeScroller"},
                                     {3, "LashScroller"},
                                     {5, "LipstickScroller"}}) {
            run().Tap("/Canvas/Tabs/Tab" + std::to_string(tab));
            run().TapItem(scroller, 0);
        }
        run().tw().StepSeconds(2.1);
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // own checks still run afterwards.
        ASSERT_TRUE(run().Shown("/Canvas/NextBtn"));
    }
};

TEST_F(MakeupScene, ChoosingAHairStyleShowsOnlyItsImage) {
    run().Enter("GirlMakeup");
    run().Tap("/Canvas/Tabs/Tab1");
    // Style 1 goes on first so that choosing 0 has an image to switch off. Starting with 0 would
    // not show that the old style disappears.
    run().TapItem("HairsScroller", 1);
    run().TapItem("HairsScroller", 0);
    EXPECT_EQ(HairShown(), (std::vector<bool>{true, false, false, false, false, false}));
    DressUpRun::Coins() = 5000;
    run().TapItem("HairsScroller", 2);  // bought, then worn
    EXPECT_EQ(HairShown(), (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_EQ(DressUpRun::Run().selectedHairs, 2);
}

TEST_F(MakeupScene, AHairIndexPastTheImagesHidesEveryHairAndPlaysNoEffect) {
    run().Enter("GirlMakeup");
    scene()->_Hairs.resize(1);  // the scene now has fewer images than hair items
    run().Tap("/Canvas/Tabs/Tab1");
    run().TapItem("HairsScroller", 0);
    EXPECT_TRUE(run().ImageAt("/Canvas/Bride/Hair/Hair0")->enabled());
    // The first choice may already have played the effect, so the count is taken here and compared
    // after the second tap.
    const int effects = run().Plays("/Audio/Task");
    run().TapItem("HairsScroller", 1);
    EXPECT_FALSE(run().ImageAt("/Canvas/Bride/Hair/Hair0")->enabled());
    EXPECT_EQ(run().Plays("/Audio/Task"), effects);
    // The choice is recorded even though no image could be shown for it.
    EXPECT_EQ(DressUpRun::Run().selectedHairs, 1);
}

TEST_F(MakeupScene, BlushIsOptionalButCanBeBoughtAndWorn) {
    run().Enter("GirlMakeup");
    // The purse holds exactly the price, so the purchase must also succeed when it leaves 0 coins.
    DressUpRun::Coins() = 250;
    run().Tap("/Canvas/Tabs/Tab4");
    EXPECT_TRUE(run().Shown("/Canvas/SidePanel/BlashScroller"));
    run().TapItem("BlashScroller", 1);  // 250 coins
    EXPECT_EQ(DressUpRun::Coins(), 0);
    EXPECT_EQ(DressUpRun::Run().selectedBLash, 1);
    EXPECT_EQ(run().ImageAt("/Canvas/Bride/Blush")->sprite.name, "item_blush_1");
}

TEST_F(MakeupScene, MakeupDoneShowsTheFinalPanelAndPaysTheBonusOnce) {
    run().Enter("GirlMakeup");
    Complete();
    // Set after Complete and before Done, so the expected end is 100 + 500 = 600.
    DressUpRun::Coins() = 100;
    const int dings = run().Plays("/Audio/Ding");
    run().Tap("/Canvas/NextBtn/Done");
    EXPECT_FALSE(run().Shown("/Canvas/NextBtn")) << "hidden at once";
    // The panel is still hidden at 1.9 seconds and shown at 2.1, which places its delay at about
    // two seconds.
    run().tw().StepSeconds(1.9);
    EXPECT_FALSE(run().Shown("/Canvas/FinalPanel"));
    EXPECT_TRUE(run().Shown("/Canvas/TopBar/CoinDisplay"));
    run().tw().StepSeconds(0.2);
    EXPECT_TRUE(run().Shown("/Canvas/FinalPanel"));
    EXPECT_FALSE(run().Shown("/Canvas/TopBar/CoinDisplay"));
    EXPECT_FALSE(run().Shown("/Canvas/TopBar/FreeCoins"));
    EXPECT_EQ(run().Plays("/Audio/Ding"), dings + 3);
    // The bonus is not read at once: two more seconds give the coin counter time to reach the full
    // amount.
    run().tw().StepSeconds(2.0);
    EXPECT_EQ(DressUpRun::Coins(), 600);
}

// Next and Done stood side by side and only Done paid: now the finished makeup pays its bonus
// once, whichever of them the player takes.
TEST_F(MakeupScene, NextAndDoneEachPayTheBonusOncePerVisit) {
    for (bool viaDone : {false, true}) {
        SCOPED_TRACE(viaDone ? "Done, then the panel's Next" : "Next");
        sdk::ResetAll();
        DressUpRun r;
        r.Enter("GirlMakeup");
        for (auto [tab, scroller] : {std::pair{1, "HairsScroller"},
                                     {2, "ShadeScroller"},
                                     {3, "LashScroller"},
                                     {5, "LipstickScroller"}}) {
            r.Tap("/Canvas/Tabs/Tab" + std::to_string(tab));
            r.TapItem(scroller, 0);
        }
        r.tw().StepSeconds(2.1);
        // Both routes start from 100 coins once the makeup is complete, so each must end at 600. A
        // second payment would give 1100.
        DressUpRun::Coins() = 100;
        if (viaDone) {
            r.Tap("/Canvas/NextBtn/Done");
            r.tw().StepSeconds(2.1);
            r.Tap("/Canvas/FinalPanel/Next");
        } else {
            r.Tap("/Canvas/NextBtn/Next");
            // The second press calls the controller directly, so it arrives even if something now
            // covers the button.
            r.Find("/Controller")->GetComponent<GirlMakeup>()->Next();  // pressed again
        }
        // The counter has counted the bonus in and saved before the bar is full.
        r.tw().StepSeconds(1.9);
        // 1.9 seconds is shortly before the scene changes, so both the balance and the saved file
        // must be right while this scene is still up.
        EXPECT_EQ(DressUpRun::Coins(), 600);
        EXPECT_NE(r.tw().ReadDataFile("SavedGame.json").find("\"Coins\": 600"), std::string::npos);
    }
}

// The tabs tick off the choices made, and a line names the ones Next still waits for until
// the makeup is complete.
TEST_F(MakeupScene, TicksAndALineSayWhatIsLeftBeforeNext) {
    run().Enter("GirlMakeup");
    // The text is looked up again on each call, so the lambda gives the current line and not one
    // remembered from before.
    auto line = [&] { return run().Find("/Canvas/ChoicesLeft/Text")->GetComponent<Text>()->text; };
    auto ticked = [&](int tab) {
        return run().Shown("/Canvas/Tabs/Tab" + std::to_string(tab) + "/Tick");
    };
    run().tw().Step();
    EXPECT_TRUE(run().Shown("/Canvas/ChoicesLeft"));
    EXPECT_EQ(line(), "Choose 4 more: hair style, eye shade, lashes, lipstick");
    for (int tab = 1; tab <= 5; ++tab)
        EXPECT_FALSE(ticked(tab)) << tab;

    run().Tap("/Canvas/Tabs/Tab1");
    run().TapItem("HairsScroller", 0);
    run().Tap("/Canvas/Tabs/Tab4");
    run().TapItem("BlashScroller", 0);  // optional: ticked, but not waited for
    run().tw().Step();
    EXPECT_TRUE(ticked(1));
    EXPECT_TRUE(ticked(4));
    EXPECT_FALSE(ticked(2));
    // Two choices were made but the count falls only from 4 to 3, because blush is not among those
    // waited for.
    EXPECT_EQ(line(), "Choose 3 more: eye shade, lashes, lipstick");

    for (auto [tab, scroller] :
         {std::pair{2, "ShadeScroller"}, {3, "LashScroller"}, {5, "LipstickScroller"}}) {
        run().Tap("/Canvas/Tabs/Tab" + std::to_string(tab));
        run().TapItem(scroller, 0);
    }
    run().tw().Step();
    // One frame after the last required choice the line is already gone, well before the two
    // seconds that the button takes to appear.
    EXPECT_FALSE(run().Shown("/Canvas/ChoicesLeft")) << "nothing is left: Next is coming";
    for (int tab = 1; tab <= 5; ++tab)
        EXPECT_TRUE(ticked(tab)) << tab;
}

TEST_F(MakeupScene, EachWayOutEndsInItsSceneAndOnlyNextAsksForAnInterstitial) {
    struct Case {
        const char* button;
        const char* scene;
        int interstitials;
    };
    // Next is listed twice because it can be reached from the button row and from the final panel.
    // Replay and Home leave without asking for an ad, hence their 0.
    const Case cases[] = {{"/Canvas/NextBtn/Next", "GirlJewelry", 1},
                          {"/Canvas/FinalPanel/Replay", "GirlMakeup", 0},
                          {"/Canvas/FinalPanel/Home", "MyMainMenu", 0},
                          {"/Canvas/FinalPanel/Next", "GirlJewelry", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        sdk::ResetAll();
        DressUpRun r;
        r.Enter("GirlMakeup");
        for (auto [tab, scroller] : {std::pair{1, "HairsScroller"},
                                     {2, "ShadeScroller"},
                                     {3, "LashScroller"},
                                     {5, "LipstickScroller"}}) {
            r.Tap("/Canvas/Tabs/Tab" + std::to_string(tab));
            r.TapItem(scroller, 0);
        }
        r.tw().StepSeconds(2.1);
        // The final panel's buttons can be tapped only once Done has opened it. The first case
        // goes straight from the button row.
        if (std::string(c.button).find("FinalPanel") != std::string::npos) {
            r.Tap("/Canvas/NextBtn/Done");
            r.tw().StepSeconds(2.1);
        }
        auto& a = r.tw().analytics();
        // Shown and Not Shown are added together so that a request counts whether or not an ad was
        // there to show. The count so far is subtracted later.
        const int before =
            a.Count("iOS Admob Inerstital : Shown") + a.Count("iOS Admob Inerstital : Not Shown");
        // Replay loads the scene that is already open, so its name alone would prove nothing. The
        // number of loads has to grow by one as well.
        const auto loads = r.tw().sceneLoads().size();
        r.Tap(c.button);
        EXPECT_TRUE(r.Shown("/Canvas/LoadingPanel"));
        r.tw().StepSeconds(1.9);
        EXPECT_EQ(r.tw().sceneLoads().size(), loads);
        r.tw().StepSeconds(0.2);
        ASSERT_EQ(r.tw().sceneLoads().size(), loads + 1);
        EXPECT_EQ(r.tw().sceneLoads().back(), c.scene);
        EXPECT_EQ(a.Count("iOS Admob Inerstital : Shown") +
                      a.Count("iOS Admob Inerstital : Not Shown") - before,
                  c.interstitials);
    }
}

TEST_F(MakeupScene, EnablingWritesItsLineOnlyWhileTheAdServiceExists) {
    {
        // The inner block ends this world before the next one is made, so the second run does not
        // meet the first one's service.
        DressUpRun withAds;
        withAds.Enter("GirlMakeup");
        EXPECT_EQ(withAds.tw().log().Count("Enable Kelvane"), 1);
    }
    DressUpRun bare({}, false);
    bare.Enter("GirlMakeup");
    EXPECT_EQ(bare.tw().log().Count("Enable Kelvane"), 0);
}

TEST_F(MakeupScene, PaidVideosWriteTheRewardLineTwiceForLipstickOnceOtherwise) {
    struct Case {
        int tab;
        const char* scroller;
        const char* name;
        int lines;
    };
    const Case cases[] = {{5, "LipstickScroller", "LipStick", 2}, {1, "HairsScroller", "Hairs", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::ResetAll();
        DressUpRun r;
        r.Enter("GirlMakeup");
        r.Tap("/Canvas/Tabs/Tab" + std::to_string(c.tab));
        ItemList& list = *r.List(c.scroller);
        int video = -1;
        // The search stops at the first locked item that a video opens. If there is none, video
        // stays -1 and the ASSERT below ends the test before the value is used as an index.
        for (std::size_t i = 0; i < list.itemValues.size() && video < 0; ++i)
            if (list.itemValues[i].isLocked && list.itemValues[i].videoUnlock)
                video = static_cast<int>(i);
        ASSERT_GE(video, 0);
        r.TapItem(c.scroller, video);
        r.WaitForAdToEnd();
        // The unlock is read only after the ad has left the screen, as the reward depends on the
        // video being played.
        EXPECT_FALSE(list.itemValues[static_cast<std::size_t>(video)].isLocked);
        EXPECT_EQ(r.tw().log().Count(std::string(" Reward Given :") + c.name), c.lines);
    }
    // A coin video names whatever is selected.
    sdk::ResetAll();
    DressUpRun r;
    r.Enter("GirlMakeup");
    // No tab was opened in this run, so nothing is selected and the line has to end in None.
    r.Tap("/Canvas/TopBar/FreeCoins");
    r.WaitForAdToEnd();
    EXPECT_EQ(r.tw().log().Count(" Reward Given :None"), 1);
}

}  // namespace
}  // namespace henna::game
