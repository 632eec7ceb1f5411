// What the bride's dressing scene adds to the family: tabs wired from their container with
// a highlight, the worn item's highlight, the earlier choices shown at start, and its
// completion rule.
#include <gtest/gtest.h>

#include <string>

#include "game/dressup/GirlDressing.h"
#include "tests/game/dressup/DressUpPlay.h"

namespace henna::game {
namespace {

using testing::DressUpRun;
using testing::DressUpTest;
using testing::ItemPath;

// Plays the dressing scene by taps and reads the outcome from sprites, visibility, coins and the
// shared game state. The fixture's helpers all go through run(), which makes the world on first
// use, so a test enters the scene before it opens a tab or looks at a list. The scroller names
// stand in tab order: tab n, counted from 1, opens kScrollers[n - 1], and the loops over tabs and
// lists rely on that.
const char* const kScrollers[] = {"DressScroller", "VeilScroller",        "PurseScroller",
                                  "MalaScroller",  "MangalsutarScroller", "MehndiScroller",
                                  "BangelScroller"};

struct DressingScene : DressUpTest {
    GirlDressing* scene() { return run().Find("/Controller")->GetComponent<GirlDressing>(); }
    void Tab(int n) { run().Tap("/Canvas/SelectionContent/Tab" + std::to_string(n)); }
    std::string Look(const std::string& path) { return run().ImageAt(path)->sprite.name; }
    /// The items of a list that carry the chosen look.
    std::vector<int> Highlighted(const char* scroller) {
        // The indices come out in ascending order, so a test can compare the whole vector. An
        // empty result means that no item carries the chosen sprite.
        std::vector<int> out;
        for (std::size_t i = 0; i < run().List(scroller)->itemValues.size(); ++i)
            if (Look(ItemPath(scroller, static_cast<int>(i))) == "item_selected")
                out.push_back(static_cast<int>(i));
        return out;
    }
};

TEST_F(DressingScene, EachTabChildOpensItsListAndCarriesTheTabHighlight) {
    run().Enter("GirlDressing");
    EXPECT_EQ(scene()->selectedItem, 0) << "no tab is open at start";
    Tab(3);
    EXPECT_EQ(scene()->selectedItem, static_cast<int>(GirlDressing::SelectedItem::Purse));
    // Tab 3 is index 2 here because the array counts from 0. All seven lists are checked, so a
    // second list left open also fails.
    for (int s = 0; s < 7; ++s)
        EXPECT_EQ(run().Shown(std::string("/Canvas/SidePanel/") + kScrollers[s]), s == 2);
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(Look("/Canvas/SelectionContent/Tab" + std::to_string(n)),
                  n == 3 ? "item_current" : "item_default")
            << "the shown tab's frame has no tick: a tick on a tab means its choice is made";
    EXPECT_EQ(run().Plays("/Audio/Click"), 1) << "one press, one tab change";
}

// The tick and frame say what she wears: nothing before a first choice, never an item that
// was not bought, and each list keeps its own worn item across tab changes.
TEST_F(DressingScene, OnlyTheWornItemOfEachListIsHighlighted) {
    run().Enter("GirlDressing");
    // With no coins the locked dress 4 below cannot be bought, so its tap has to end in the panel
    // and not in a change of dress.
    DressUpRun::Coins() = 0;
    Tab(1);
    EXPECT_EQ(Highlighted("DressScroller"), (std::vector<int>{})) << "nothing worn yet";
    run().TapItem("DressScroller", 1);
    EXPECT_EQ(Highlighted("DressScroller"), (std::vector<int>{1}));
    run().TapItem("DressScroller", 4);  // coin-locked and not affordable: she keeps dress 1
    EXPECT_TRUE(run().Shown("/Canvas/NotEnoughPanel"));
    run().Tap("/Canvas/NotEnoughPanel/Panel/Close");
    EXPECT_EQ(Highlighted("DressScroller"), (std::vector<int>{1}));
    EXPECT_EQ(run().ImageAt("/Canvas/Bride/Dress")->sprite.name, "item_dress_1");
    Tab(2);
    // Opening a tab leaves selectedIndex at 0 although no veil is worn yet. The empty highlight on
    // the next line shows that this 0 must not be taken for a choice of item 0.
    EXPECT_EQ(scene()->selectedIndex, 0);
    EXPECT_EQ(Highlighted("VeilScroller"), (std::vector<int>{}));
    run().TapItem("VeilScroller", 3);
    EXPECT_EQ(Highlighted("VeilScroller"), (std::vector<int>{3}));
    EXPECT_EQ(Highlighted("DressScroller"), (std::vector<int>{1})) << "each list its own";
}

TEST_F(DressingScene, ANumberWithoutATabHidesEveryListAndKeepsTheCategory) {
    run().Enter("GirlDressing");
    Tab(2);
    run().TapItem("VeilScroller", 3);
    // The tabs run from 1 to 7, so 0 and 8 are the nearest numbers outside on either side. Tab 2
    // was opened before, which is why selectedItem has to stay 2 in both rounds.
    for (int n : {0, 8}) {
        SCOPED_TRACE(n);
        scene()->ShowScrollers(n);
        for (const char* s : kScrollers)
            EXPECT_FALSE(run().Shown(std::string("/Canvas/SidePanel/") + s));
        EXPECT_TRUE(run().Shown("/Canvas/SidePanel"));
        EXPECT_EQ(scene()->selectedItem, 2);
        EXPECT_EQ(scene()->selectedIndex, 0);
        EXPECT_EQ(Highlighted("VeilScroller"), (std::vector<int>{3})) << "badges refreshed";
    }
}

TEST_F(DressingScene, ShowsTheHairMakeupAndJewelryChosenBeforeAndEnablesThem) {
    auto& state = DressUpRun::Run();
    // The choices are written before Enter because the scene shows them when its controller
    // starts. Written later, they would miss that moment.
    state.selectedHairs = 1;
    state.selectedBindi = 2;
    state.selectedEarrings = 1;
    state.selectedLash = 5;
    run().Enter("GirlDressing");
    EXPECT_TRUE(run().ImageAt("/Canvas/Bride/Hair/Hair1")->enabled());
    EXPECT_FALSE(run().ImageAt("/Canvas/Bride/Hair/Hair0")->enabled());
    // Only bindi, earrings and lash were set above. The other five slots expect item 0, since a
    // category without an earlier choice still shows its first item.
    const std::pair<const char*, const char*> shown[] = {
        {"Bindi", "item_bindi_2"},     {"Earrings", "item_earrings_1"},
        {"Lash", "item_lash_5"},       {"Eyeshade", "item_eyeshade_0"},
        {"Nosepin", "item_nosepin_0"}, {"Necklace", "item_necklace_0"},
        {"Blush", "item_blush_0"},     {"Lipstick", "item_lipstick_0"}};
    for (auto [part, sprite] : shown) {
        Image* slot = run().ImageAt(std::string("/Canvas/Bride/") + part);
        EXPECT_TRUE(slot->enabled()) << part;
        EXPECT_EQ(slot->sprite.name, sprite) << part;
    }
}

TEST_F(DressingScene, FiveRequiredCategoriesRevealNextAfterOneSecondAndPay2000Once) {
    run().Enter("GirlDressing");
    DressUpRun::Coins() = 0;
    for (int tab = 1; tab <= 5; ++tab) {
        // Item 0 is taken from each list with an empty purse, so the run needs these five items to
        // be free.
        Tab(tab);
        run().TapItem(kScrollers[tab - 1], 0);
    }
    EXPECT_EQ(DressUpRun::Run().selectedMangalsutar, 0);
    EXPECT_TRUE(run().ImageAt("/Canvas/Bride/Dress")->enabled());
    // 0.9 and then 0.2 more seconds put the two checks at 0.9 and 1.1, on either side of the one
    // second delay.
    run().tw().StepSeconds(0.9);
    EXPECT_FALSE(run().Shown("/Canvas/NextBtn"));
    run().tw().StepSeconds(0.2);
    EXPECT_TRUE(run().Shown("/Canvas/NextBtn")) << "mehndi and bangles are not needed";
    run().tw().StepSeconds(2.0);
    EXPECT_EQ(DressUpRun::Coins(), 2000);
    // These late choices come after the bonus was paid. The balance has to stay at 2000, so
    // completing the look again must not pay again.
    Tab(6);
    run().TapItem("MehndiScroller", 0);
    Tab(7);
    run().TapItem("BangelScroller", 1);
    run().tw().StepSeconds(3.0);
    EXPECT_EQ(DressUpRun::Coins(), 2000);
    EXPECT_EQ(DressUpRun::Run().selectedBangels, 1);
}

}  // namespace
}  // namespace henna::game
