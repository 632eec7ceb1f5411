// What the groom's dressing scene adds to the family: the list open from the start, the
// dress he wears highlighted (and only that), the first press completing the scene with a
// blink and a bonus, and the next button hiding itself and the side panel.
#include <gtest/gtest.h>

#include <string>

#include "game/dressup/BoyDressing.h"
#include "tests/game/dressup/DressUpPlay.h"

namespace henna::game {
namespace {

using testing::DressUpRun;
using testing::DressUpTest;
using testing::ItemPath;

// Both helpers look the list up again on each call, so a test can compare the same row before and
// after a press.
struct GroomScene : DressUpTest {
    std::string Look(int i) { return run().ImageAt(ItemPath("DressScroller", i))->sprite.name; }
    ItemList& Dresses() { return *run().List("DressScroller"); }
};

TEST_F(GroomScene, TheListIsOpenAtStartWithNothingHighlightedBeforeADressIsOn) {
    run().Enter("BoyDressing");
    EXPECT_TRUE(run().Shown("/Canvas/SidePanel/DressScroller"));
    EXPECT_EQ(Look(0), "item_default") << "he wears no dress of the list yet";
    EXPECT_EQ(Look(1), "item_default");
    // The test has tapped nothing yet, so this one click comes from the scene opening its list by
    // itself.
    EXPECT_EQ(run().Plays("/Audio/Click"), 1);
    run().TapItem("DressScroller", 1);
    EXPECT_EQ(Look(0), "item_default");
    EXPECT_EQ(Look(1), "item_selected");
}

TEST_F(GroomScene, FirstPressEvenOfALockedDressCompletesOnceWithBlinkAndBonus) {
    run().Enter("BoyDressing");
    DressUpRun::Coins() = 0;
    run().TapItem("DressScroller", 2);  // coin-locked, not affordable
    run().Tap("/Canvas/NotEnoughPanel/Panel/Close");
    EXPECT_EQ(Look(2), "item_default") << "not bought, so not worn";
    EXPECT_FALSE(run().Shown("/Canvas/Tabs/Tab1/Tick"))
        << "the press counts for going on, but he wears no dress of the list";
    // Times add up from the press: at 0.2 s the blink shows, at 0.6 s it is gone, at 1.9 s the
    // next button is still hidden, at 2.1 s it is up, and by 4.1 s the bonus is in.
    run().tw().StepSeconds(0.2);
    EXPECT_TRUE(run().Shown("/Canvas/Groom/EyeBlinks")) << "blinking from the press on";
    run().tw().StepSeconds(0.4);
    EXPECT_FALSE(run().Shown("/Canvas/Groom/EyeBlinks"));
    run().tw().StepSeconds(1.3);
    EXPECT_FALSE(run().Shown("/Canvas/NextBtn"));
    run().tw().StepSeconds(0.2);
    EXPECT_TRUE(run().Shown("/Canvas/NextBtn"));
    run().tw().StepSeconds(2.0);
    EXPECT_EQ(DressUpRun::Coins(), 1000);
    // 0 is also the index of the first dress, so this value alone cannot tell "none" from "dress
    // 0"; the missing tick above does.
    EXPECT_EQ(DressUpRun::Run().selectedBoyDress, 0) << "nothing worn yet";
    // A second press, with time enough for another payout, must leave the total at 1000.
    run().TapItem("DressScroller", 1);
    run().tw().StepSeconds(3.0);
    EXPECT_EQ(DressUpRun::Coins(), 1000);
}

TEST_F(GroomScene, BuyingACoinDressLowersCoinsWearsAndHighlightsIt) {
    run().Enter("BoyDressing");
    run().TapItem("DressScroller", 0);  // the scene's bonus is counted in first
    // Without this wait the 1000 bonus would land on top of the balance set below, and the exact
    // check for 5 coins would fail.
    run().tw().StepSeconds(2.5);
    // The price is read from the list, so the test holds for whatever the scene is configured
    // with.
    const int32_t price = Dresses().itemValues[2].requiredCoins;
    ASSERT_TRUE(Dresses().itemValues[2].coinsUnlock);
    DressUpRun::Coins() = price + 5;
    run().TapItem("DressScroller", 2);
    EXPECT_EQ(DressUpRun::Coins(), 5);
    EXPECT_EQ(DressUpRun::Run().selectedBoyDress, 2);
    EXPECT_EQ(run().ImageAt("/Canvas/Groom/Boydress")->sprite.name, "item_boydress_2");
    EXPECT_TRUE(run().ImageAt("/Canvas/Groom/Boydress")->enabled());
    EXPECT_EQ(Look(2), "item_selected");
    EXPECT_FALSE(run().Shown(ItemPath("DressScroller", 2) + "/Coin"));
}

TEST_F(GroomScene, NextHidesItselfAndTheSidePanelAtOnceThenLeavesForTheWedding) {
    run().Enter("BoyDressing");
    run().TapItem("DressScroller", 0);
    // The button comes up about two seconds after the press; an earlier tap would find it hidden.
    run().tw().StepSeconds(2.1);
    run().Tap("/Canvas/NextBtn/Next");
    // Checked before time is stepped on: the hiding belongs to the press, while the scene load
    // follows only after the loading panel has been up for a while.
    EXPECT_FALSE(run().Shown("/Canvas/NextBtn"));
    EXPECT_FALSE(run().Shown("/Canvas/SidePanel"));
    EXPECT_TRUE(run().Shown("/Canvas/LoadingPanel"));
    run().tw().StepSeconds(2.1);
    EXPECT_EQ(run().tw().sceneLoads().back(), "Wedding");
}

}  // namespace
}  // namespace henna::game
