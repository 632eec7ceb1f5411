// The rules the four dress-up scenes share, played in the shipped makeup scene: tabs,
// wearing, buying with coins, video unlocks and free coins through the simulated ad
// networks, the pending reward, the completion check, and unlocks that outlive the scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/i18n/Language.h"
#include "engine/records/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dressup/GirlMakeup.h"
#include "game/dressup/ItemCatalogue.h"
#include "tests/game/dressup/DressUpPlay.h"

namespace henna::game {
namespace {

using testing::DressUpRun;
using testing::DressUpTest;
using testing::ItemPath;

// How a row can be had at the moment it is looked at: worn straight away, bought, or unlocked by
// an ad.
enum class Kind { Free, Coins, Video };

/// First item of a list of the given kind.
int FirstOf(const ItemList& list, Kind kind) {
    for (std::size_t i = 0; i < list.itemValues.size(); ++i) {
        const ItemValues& v = list.itemValues[i];
        // The lock is tested first, so an item counts as Free once it is unlocked, even if it was
        // a video item before. A locked item without the video flag counts as Coins. An index
        // found before an unlock may therefore differ from one found after it.
        const Kind k = !v.isLocked ? Kind::Free : v.videoUnlock ? Kind::Video : Kind::Coins;
        if (k == kind) return static_cast<int>(i);
    }
    // The failure is recorded but the test runs on, so 0 is returned as an index that any list
    // with items has.
    ADD_FAILURE() << "no item of that kind";
    return 0;
}

/// The stored list of a category as the save file holds it.
std::vector<bool> SavedLocks(TestWorld& tw, const char* record, const char* list) {
    // Parses the file anew on each call, so the caller sees what was really written and not the
    // record in memory. In the result true means locked, although the keys say "Unlocked". A
    // missing key makes at() throw, which fails the test.
    const auto file = nlohmann::ordered_json::parse(tw.ReadDataFile("SavedGame.json"));
    return file.at(record).at(list).get<std::vector<bool>>();
}

// The makeup scene with the ad service live. The run starts on first use, so a test can
// script the ad networks before the service starts.
struct Makeup : DressUpTest {
    /// The scene with its eye-shade tab open.
    void Open(int tab = 2) {
        // Enter comes first because the tabs belong to the scene; the tab press then opens the
        // side panel on the chosen list.
        run().Enter("GirlMakeup");
        run().Tap("/Canvas/Tabs/Tab" + std::to_string(tab));
    }
    // Fetched on each call, so no pointer to the component is kept while a scene is entered again.
    GirlMakeup* scene() { return run().Find("/Controller")->GetComponent<GirlMakeup>(); }
    ItemList& Shades() { return *run().List("ShadeScroller"); }
    Image* ShadeSlot() { return run().ImageAt("/Canvas/Bride/Eyeshade"); }
};

TEST_F(Makeup, TabShowsItsListAloneAndSelectsItsCategory) {
    run().Enter("GirlMakeup");
    // Unlike in the groom's scene, no list is open until a tab is pressed.
    EXPECT_FALSE(run().Shown("/Canvas/SidePanel"));
    const char* scrollers[] = {"HairsScroller", "ShadeScroller", "LashScroller", "BlashScroller",
                               "LipstickScroller"};
    for (int tab = 1; tab <= 5; ++tab) {
        run().Tap("/Canvas/Tabs/Tab" + std::to_string(tab));
        EXPECT_EQ(scene()->selectedItem, tab);
        // selectedItem and the tab names count from 1, the array from 0: for tab 2 only s = 1, the
        // ShadeScroller, may show.
        for (int s = 0; s < 5; ++s)
            EXPECT_EQ(run().Shown(std::string("/Canvas/SidePanel/") + scrollers[s]), s + 1 == tab);
    }
    // One click for each of the five tabs, so entering the scene played none.
    EXPECT_EQ(run().Plays("/Audio/Click"), 5);
}

TEST_F(Makeup, PressingAFreeItemWearsItAtOnce) {
    Open();
    // selectedShade is 0 while nothing is worn, so only an index other than 0 shows that the press
    // set it.
    const int free = 2;
    ASSERT_FALSE(Shades().itemValues[free].isLocked);
    EXPECT_FALSE(ShadeSlot()->enabled());
    run().TapItem("ShadeScroller", free);
    EXPECT_TRUE(ShadeSlot()->enabled());
    EXPECT_EQ(ShadeSlot()->sprite.name, "item_eyeshade_2");
    EXPECT_EQ(DressUpRun::Run().selectedShade, free);
    EXPECT_EQ(run().Plays("/Audio/Select"), 1);
    EXPECT_EQ(run().Plays("/Audio/Task"), 1);
    EXPECT_EQ(run().Find("/Canvas/Bride/Sparkles")->GetComponent<ParticleSystem>()->playCount(), 1);
}

TEST_F(Makeup, BuyingNeedsTheWholePriceAndExactlyThePriceIsEnough) {
    struct Case {
        int shortBy;
        bool bought;
    };
    // The two sides of the limit: a balance equal to the price buys, one coin less does not.
    for (Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.shortBy);
        // Each round clears the simulated ad networks and builds its own run, so the first
        // purchase cannot leak into the second; the fixture's run() is not used here.
        sdk::ResetAll();
        DressUpRun r;
        r.Enter("GirlMakeup");
        r.Tap("/Canvas/Tabs/Tab2");
        ItemList& shades = *r.List("ShadeScroller");
        const int item = FirstOf(shades, Kind::Coins);
        const int32_t price = shades.itemValues[item].requiredCoins;
        DressUpRun::Coins() = price - c.shortBy;
        r.TapItem("ShadeScroller", item);

        // Bought with the exact price leaves 0; the refused purchase must leave price - 1
        // untouched.
        EXPECT_EQ(DressUpRun::Coins(), c.bought ? 0 : price - 1);
        EXPECT_EQ(shades.itemValues[item].isLocked, !c.bought);
        // The file is read right after the press: a purchase is saved at once, not when the scene
        // is left. A stored true means still locked.
        EXPECT_EQ(SavedLocks(r.tw(), "girlMakeupProps", "eyeShadesUnlocked")[item], !c.bought);
        EXPECT_EQ(r.Shown("/Canvas/NotEnoughPanel"), !c.bought);
        // A refused press must not reach the run state, which keeps its starting 0.
        EXPECT_EQ(DressUpRun::Run().selectedShade, c.bought ? item : 0);
        EXPECT_EQ(r.ImageAt("/Canvas/Bride/Eyeshade")->enabled(), c.bought);
        EXPECT_EQ(r.Shown(ItemPath("ShadeScroller", item) + "/Coin"), !c.bought);
        EXPECT_EQ(r.Plays("/Audio/Purchase"), c.bought ? 1 : 0);
        // Bought: the press, then the wearing of the now unlocked item.
        EXPECT_EQ(r.Plays("/Audio/Select"), c.bought ? 2 : 1);
        EXPECT_EQ(r.Find("/Canvas/TopBar/CoinDisplay/Coins")->GetComponent<Text>()->text,
                  std::to_string(DressUpRun::Coins()));
        if (!c.bought) {
            r.Tap("/Canvas/NotEnoughPanel/Panel/Close");
            EXPECT_FALSE(r.Shown("/Canvas/NotEnoughPanel"));
        }
    }
}

TEST_F(Makeup, BoughtAndVideoUnlockedItemsStayUnlockedAfterReEnteringAndAfterARestart) {
    // The process id keeps test processes that run side by side out of each other's save files.
    const auto dataDir = std::filesystem::temp_directory_path() /
                         ("henna-dressup-keep-" + std::to_string(::getpid()));
    // A failed ASSERT returns before the removal at the end, so a folder from an earlier run may
    // still be here.
    std::filesystem::remove_all(dataDir);
    int item = 0, video = 0;
    int32_t price = 0;
    {
        // The block ends the first run before the second one starts on the same folder, so the
        // second has only the file to go by.
        DressUpRun first(dataDir);
        first.Enter("GirlMakeup");
        first.Tap("/Canvas/Tabs/Tab2");
        item = FirstOf(*first.List("ShadeScroller"), Kind::Coins);
        price = first.List("ShadeScroller")->itemValues[item].requiredCoins;
        // 40 coins more than the price, so the balance left over can be recognised after the
        // restart.
        DressUpRun::Coins() = price + 40;
        first.TapItem("ShadeScroller", item);
        // The later checks mean nothing unless the purchase went through, hence ASSERT.
        ASSERT_EQ(DressUpRun::Coins(), 40);
        first.Tap("/Canvas/Tabs/Tab3");
        video = FirstOf(*first.List("LashScroller"), Kind::Video);
        first.TapItem("LashScroller", video);
        first.WaitForAdToEnd();
        ASSERT_FALSE(first.List("LashScroller")->itemValues[video].isLocked);

        // The same run, the scene entered again.
        first.Enter("GirlMakeup");
        EXPECT_FALSE(first.List("ShadeScroller")->itemValues[item].isLocked);
        EXPECT_FALSE(first.Shown(ItemPath("ShadeScroller", item) + "/Coin"));
        EXPECT_FALSE(first.List("LashScroller")->itemValues[video].isLocked);
    }
    {
        sdk::ResetAll();
        DressUpRun restarted(dataDir);
        restarted.Enter("GirlMakeup");
        EXPECT_EQ(DressUpRun::Coins(), 40) << "the record was read back from the file";
        restarted.Tap("/Canvas/Tabs/Tab2");
        EXPECT_FALSE(restarted.List("ShadeScroller")->itemValues[item].isLocked);
        EXPECT_FALSE(restarted.Shown(ItemPath("ShadeScroller", item) + "/Coin"));
        // A press on an item that is still locked would try to charge for it; the unchanged 40
        // shows that the stored unlock is honoured by the press and not just by the badge.
        restarted.TapItem("ShadeScroller", item);
        EXPECT_EQ(DressUpRun::Coins(), 40) << "wearing a bought item costs nothing";
        EXPECT_EQ(DressUpRun::Run().selectedShade, item);
        restarted.Tap("/Canvas/Tabs/Tab3");
        EXPECT_FALSE(restarted.List("LashScroller")->itemValues[video].isLocked);
        EXPECT_FALSE(restarted.Shown(ItemPath("LashScroller", video) + "/Video"));
        restarted.TapItem("LashScroller", video);
        // A press on a locked video item puts an ad on screen, so no active ad means the item was
        // simply worn.
        EXPECT_FALSE(sdk::ActiveAd()) << "no second video for an unlocked item";
        EXPECT_EQ(DressUpRun::Run().selectedLash, video);
    }
    std::filesystem::remove_all(dataDir);
}

TEST_F(Makeup, WatchedVideoUnlocksAndWearsTheItemAndSavesIt) {
    Open();
    const int item = FirstOf(Shades(), Kind::Video);
    EXPECT_TRUE(run().Shown(ItemPath("ShadeScroller", item) + "/Video"));
    run().TapItem("ShadeScroller", item);
    ASSERT_TRUE(sdk::ActiveAd()) << "a rewarded video is on screen";
    // Checked while the ad is still running, so a payout on opening the video would be caught
    // here.
    EXPECT_TRUE(Shades().itemValues[item].isLocked) << "nothing is paid before the end";
    EXPECT_EQ(DressUpRun::Run().selectedShade, 0);
    run().WaitForAdToEnd();

    EXPECT_FALSE(Shades().itemValues[item].isLocked);
    // False in the stored list means unlocked, so the unlock has reached the file and not just the
    // scene.
    EXPECT_FALSE(SavedLocks(run().tw(), "girlMakeupProps", "eyeShadesUnlocked")[item]);
    EXPECT_FALSE(run().Shown(ItemPath("ShadeScroller", item) + "/Video"));
    EXPECT_EQ(DressUpRun::Run().selectedShade, item);
    EXPECT_EQ(ShadeSlot()->sprite.name, "item_eyeshade_" + std::to_string(item));
    EXPECT_EQ(run().Plays("/Audio/Purchase"), 1);
    // The pending reward is cleared once it has been paid.
    EXPECT_EQ(scene()->rewardType, RewardType::none);
}

TEST_F(Makeup, TheBannerNetworkPaysWhenTheVideoNetworkHasNothing) {
    // Set before the run is built, since the networks have to be scripted before the ad service
    // starts. Only the video network is emptied; the banner network keeps its defaults.
    Video().readyPlacements.clear();
    DressUpRun r;
    r.Enter("GirlMakeup");
    r.Tap("/Canvas/Tabs/Tab2");
    const int item = FirstOf(*r.List("ShadeScroller"), Kind::Video);
    r.TapItem("ShadeScroller", item);
    ASSERT_TRUE(sdk::ActiveAd());
    EXPECT_EQ(sdk::ActiveAd()->network, sdk::Network::Banner);
    r.WaitForAdToEnd();
    EXPECT_FALSE(r.List("ShadeScroller")->itemValues[item].isLocked);
}

TEST_F(Makeup, SkippedOrMissingVideosPayNothing) {
    struct Case {
        const char* what;
        // A plain function pointer, so a case's lambda cannot capture anything and has to work on
        // the global ad simulation.
        void (*script)();
        bool panel;  // the service's no-video panel
    };
    const Case cases[] = {
        {"skipped",
         [] {
             // Two results, because each case asks for a video twice: once for the item and once
             // for the free coins.
             Video().nextResults = {sdk::ShowResult::Skipped, sdk::ShowResult::Skipped};
         },
         false},
        {"none ready", [] { NoVideos(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdk::ResetAll();
        // The order matters: reset first, then the script, then the run, so that the service
        // starts with the scripted networks.
        c.script();
        DressUpRun r;
        r.Enter("GirlMakeup");
        r.Tap("/Canvas/Tabs/Tab2");
        const int item = FirstOf(*r.List("ShadeScroller"), Kind::Video);
        int panels = 0;
        // Serves both cases: it lets an ad run out if there is one, then closes and counts the
        // no-video panel if that came instead. The panel has to go before the next press, as it
        // would catch the tap.
        const auto dismiss = [&] {
            r.WaitForAdToEnd();
            if (r.tw().Find("/NoVideoPanel")) {
                ++panels;
                r.Tap("/NoVideoPanel/Panel/CloseBtn");
                r.tw().Step();
            }
        };
        r.TapItem("ShadeScroller", item);
        dismiss();
        r.Tap("/Canvas/TopBar/FreeCoins");
        dismiss();
        // Leaves time for a late payout to show itself before the balance is checked.
        r.tw().StepSeconds(1.0);
        // One panel for the item and one for the free coins, or none at all when the videos did
        // play and were skipped.
        EXPECT_EQ(panels, c.panel ? 2 : 0);
        EXPECT_TRUE(r.List("ShadeScroller")->itemValues[item].isLocked);
        EXPECT_EQ(DressUpRun::Coins(), 0);
        EXPECT_EQ(DressUpRun::Run().selectedShade, 0);
        EXPECT_EQ(r.Plays("/Audio/Purchase"), 0);
    }
}

TEST_F(Makeup, FreeCoinsVideoAddsExactly500AndUnlocksNothing) {
    Open();
    // A balance other than 0 shows that the reward is added and does not replace it: 120 + 500 =
    // 620.
    DressUpRun::Coins() = 120;
    const int item = FirstOf(Shades(), Kind::Video);
    run().Tap("/Canvas/TopBar/FreeCoins");
    run().WaitForAdToEnd();
    EXPECT_EQ(DressUpRun::Coins(), 620);
    EXPECT_EQ(run().Find("/Canvas/TopBar/CoinDisplay/Coins")->GetComponent<Text>()->text, "620");
    // The same kind of ad also unlocks items, so a locked video item has to be seen staying
    // locked.
    EXPECT_TRUE(Shades().itemValues[item].isLocked);
    EXPECT_EQ(run().Plays("/Audio/Purchase"), 1);
    const auto file = nlohmann::ordered_json::parse(run().tw().ReadDataFile("SavedGame.json"));
    EXPECT_EQ(file.at("Coins").get<int>(), 620);
    // The payout is seen: a toast says it and its coins fly to the counter, then both go.
    EXPECT_TRUE(run().Shown("/Canvas/RewardToast"));
    EXPECT_EQ(run().Find("/Canvas/RewardToast/Text")->GetComponent<Text>()->text, "+500 coins");
    EXPECT_TRUE(run().Shown("/Canvas/FlyingCoin"));
    EXPECT_EQ(run().Find("/Canvas/FlyingCoin/Price/Text")->GetComponent<Text>()->text, "+500");
    run().tw().StepSeconds(2.5);
    EXPECT_FALSE(run().Shown("/Canvas/RewardToast"));
    EXPECT_FALSE(run().Shown("/Canvas/FlyingCoin"));
}

// The ad service's no-video panel comes over the scene: while it is up, a tap anywhere a button
// of the scene is lands on the panel.
TEST_F(Makeup, TheNoVideoPanelCatchesEveryTapMeantForTheSceneBehindIt) {
    sdk::ResetAll();
    NoVideos();
    DressUpRun r;
    r.Enter("GirlMakeup");
    r.Tap("/Canvas/TopBar/FreeCoins");
    // The panel is looked for only after two frames, as the press itself need not have put it up
    // yet.
    r.tw().Step(2);
    GameObject* panel = r.tw().Find("/NoVideoPanel");
    ASSERT_NE(panel, nullptr);
    // Counts the buttons really tested, so the test cannot pass by finding none.
    int covered = 0;
    r.tw().world().ForEachObject(
        [&](GameObject& o) {
            auto* b = o.GetComponent<Button>();
            // Hidden or disabled buttons cannot be tapped anyway and are left out.
            if (!b || !b->isActiveAndEnabled()) return;
            // Asks what a tap at the button's centre would land on. That may be a child of the
            // panel, so the loop below climbs the parents until it meets the panel or runs out,
            // which leaves null and fails the check.
            const GameObject* hit = r.tw().world().pointer().HitTest(TestWorld::CenterOf(&o));
            while (hit && hit != panel)
                hit = hit->parent();
            // rfind with position 0 is a "starts with" test: the panel's own buttons are meant to
            // be tappable, so they are neither checked nor counted.
            if (&o == panel || o.Path().rfind("/NoVideoPanel", 0) == 0) return;
            EXPECT_EQ(hit, panel) << o.Path() << " can be tapped behind the panel";
            ++covered;
        },
        false);
    EXPECT_GE(covered, 5);
}

// The free-coins video is offered in three places of a scene that has one: its button in the
// top bar, the "+" of the coin display, and the not-enough-coins panel (which goes away, so
// the video is not watched behind it). Each pays the same 500 coins.
TEST_F(Makeup, EveryWayToTheFreeCoinsVideoPaysIt) {
    // The third button is inside a panel that only a refused purchase opens, so it needs the extra
    // step in the loop.
    const char* ways[] = {"/Canvas/TopBar/FreeCoins", "/Canvas/TopBar/CoinDisplay/Plus",
                          "/Canvas/NotEnoughPanel/Panel/FreeCoins"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        sdk::ResetAll();
        DressUpRun r;
        r.Enter("GirlMakeup");
        r.Tap("/Canvas/Tabs/Tab2");
        // Too little for the item pressed on the third way, and it makes the expected sum 10 + 500
        // = 510 on all three.
        DressUpRun::Coins() = 10;
        if (std::string(way).find("NotEnough") != std::string::npos) {
            r.TapItem("ShadeScroller", FirstOf(*r.List("ShadeScroller"), Kind::Coins));
            ASSERT_TRUE(r.Shown("/Canvas/NotEnoughPanel"));
        }
        r.Tap(way);
        // Checked while the video is still to be watched: the press itself must close the panel,
        // not the payout.
        EXPECT_FALSE(r.Shown("/Canvas/NotEnoughPanel"));
        r.WaitForAdToEnd();
        EXPECT_EQ(DressUpRun::Coins(), 510);
    }
}

// Balances at the ends of the record's range: rewards stop at the largest balance instead of
// wrapping into a negative one, and a negative balance (a file may hold one) buys nothing.
TEST_F(Makeup, CoinBalancesAtTheEndsOfTheRangeNeitherWrapNorBuyOnCredit) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    enum class Act { Buy, Video };
    struct Case {
        const char* name;
        int32_t start;
        Act act;
        // 64 bits wide, so that the expected values are worked out without the overflow the test
        // is about.
        int64_t expected;  ///< kBoughtAtMax: kMax less the price
        bool bought;
    };
    // A marker and not a balance: the price is known only once the scene is loaded, so the real
    // value is worked out in the loop. No case may expect a true balance of -1.
    constexpr int64_t kBoughtAtMax = -1;
    // Traced: kMax - 100 plus 500 would pass the limit by 400 and stops at kMax; kMin plus 500
    // fits and is added in full; kMax buys and loses just the price; -5 and kMin buy nothing and
    // stay as they are.
    const Case cases[] = {
        {"video at the top", kMax - 100, Act::Video, kMax, false},
        {"video at the very top", kMax, Act::Video, kMax, false},
        {"video far below zero", kMin, Act::Video, int64_t{kMin} + 500, false},
        {"purchase at the top", kMax, Act::Buy, kBoughtAtMax, true},
        {"purchase in debt", -5, Act::Buy, -5, false},
        {"purchase at the bottom", kMin, Act::Buy, kMin, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::ResetAll();
        DressUpRun r;
        r.Enter("GirlMakeup");
        r.Tap("/Canvas/Tabs/Tab2");
        ItemList& shades = *r.List("ShadeScroller");
        const int item = FirstOf(shades, Kind::Coins);
        const int32_t price = shades.itemValues[item].requiredCoins;
        // Written straight into the record in memory, since no play could reach these balances
        // quickly; nothing here saves it.
        DressUpRun::Coins() = c.start;
        if (c.act == Act::Buy) {
            r.TapItem("ShadeScroller", item);
        } else {
            r.Tap("/Canvas/TopBar/FreeCoins");
            r.WaitForAdToEnd();
        }
        const int64_t expected = c.expected == kBoughtAtMax ? int64_t{kMax} - price : c.expected;
        EXPECT_EQ(DressUpRun::Coins(), expected);
        EXPECT_EQ(shades.itemValues[item].isLocked, !c.bought);
        if (c.act == Act::Buy) {
            EXPECT_EQ(r.Shown("/Canvas/NotEnoughPanel"), !c.bought);
        }
        const auto file = nlohmann::ordered_json::parse(r.tw().ReadDataFile("SavedGame.json"));
        // Only a purchase or a payout is expected to save the balance. After a refused purchase
        // the file need not hold the value this test put into memory, so it is not compared.
        if (c.bought || c.act == Act::Video) {
            EXPECT_EQ(file.at("Coins").get<int64_t>(), expected);
        }
    }
}

TEST_F(Makeup, TheLastPressBeforeTheVideoDecidesWhatItPays) {
    // The free-coins press finds no video; the item pressed next gets one and is paid.
    Video().readyPlacements.clear();
    // With both networks empty the first press can only end in the no-video panel. This has to
    // stand before Open(), whose first use of run() starts the service.
    Banner().rewardedLoads = false;
    Open();
    const int item = FirstOf(Shades(), Kind::Video);
    run().Tap("/Canvas/TopBar/FreeCoins");
    run().tw().Step(2);
    // The panel lies over the scene and would catch the press on the item.
    run().Tap("/NoVideoPanel/Panel/CloseBtn");
    // Now the video network has an ad again, in the middle of the run, so the next press gets one.
    Video().readyPlacements = {"video", "rewardedVideo"};
    run().TapItem("ShadeScroller", item);
    run().WaitForAdToEnd();
    EXPECT_FALSE(Shades().itemValues[item].isLocked);
    // The earlier free-coins press must be forgotten: one video pays one thing, the item pressed
    // last.
    EXPECT_EQ(DressUpRun::Coins(), 0);

    // And the other way round: an item pressed without a video, then free coins with one.
    const int other = FirstOf(*run().List("ShadeScroller"), Kind::Coins);
    DressUpRun::Coins() = 0;
    run().TapItem("ShadeScroller", other);  // not enough coins: only the panel
    // A refused purchase leaves its item as the last one pressed; the free-coins video that
    // follows must not unlock it.
    run().Tap("/Canvas/NotEnoughPanel/Panel/Close");
    run().Tap("/Canvas/TopBar/FreeCoins");
    run().WaitForAdToEnd();
    EXPECT_EQ(DressUpRun::Coins(), 500);
    EXPECT_TRUE(Shades().itemValues[other].isLocked);
}

TEST_F(Makeup, ARewardForAnIndexTheOpenListLacksUnlocksNothing) {
    run().Enter("GirlMakeup");
    run().Tap("/Canvas/Tabs/Tab5");
    // The refused press leaves item 7 as the last one pressed, and the change of tab below then
    // opens a list with indices 0 to 5 only.
    run().TapItem("LipstickScroller", 7);  // the last lipstick; too dear
    run().Tap("/Canvas/NotEnoughPanel/Panel/Close");
    run().Tap("/Canvas/Tabs/Tab1");  // six hair styles: no item 7
    // A copy, taken before the event; a reference would follow the record and compare it with
    // itself.
    const auto before = DressUpRun::Record().girlMakeupProps;
    // Raised by hand, as if a video had ended, because no press led to one.
    run().ads()->rewarderVideoEvent.Raise(true);
    const auto& after = DressUpRun::Record().girlMakeupProps;
    EXPECT_EQ(after.hairsUnlocked, before.hairsUnlocked);
    EXPECT_EQ(after.lipStickUnlocked, before.lipStickUnlocked);
    // The stored list must not be stretched to make room for index 7 either.
    EXPECT_EQ(after.hairsUnlocked.size(), 6u);
    // The reward counts as used even though there was nothing to unlock.
    EXPECT_EQ(scene()->rewardType, RewardType::none);
}

TEST_F(Makeup, WithoutTheAdServiceVideoItemsAndFreeCoinsDoNothing) {
    // The second argument leaves the ad service out of the run.
    DressUpRun bare({}, false);
    bare.Enter("GirlMakeup");
    bare.Tap("/Canvas/Tabs/Tab2");
    const int item = FirstOf(*bare.List("ShadeScroller"), Kind::Video);
    bare.TapItem("ShadeScroller", item);
    bare.Tap("/Canvas/TopBar/FreeCoins");
    // Far longer than any wait elsewhere in these tests, so a late ad or payout would show.
    bare.tw().StepSeconds(20.0);
    EXPECT_FALSE(sdk::ActiveAd());
    EXPECT_TRUE(bare.List("ShadeScroller")->itemValues[item].isLocked);
    EXPECT_EQ(DressUpRun::Coins(), 0);
    // The free-coins press was the last one and has set the pending reward, which stays because no
    // video ever ends to pay it.
    EXPECT_EQ(bare.Find("/Controller")->GetComponent<GirlMakeup>()->rewardType, RewardType::Coins);
}

TEST_F(Makeup, NextButtonShowsTwoSecondsAfterTheRequiredCategoriesOnceAndWithoutCoins) {
    run().Enter("GirlMakeup");
    // Zero makes the lipstick unaffordable and lets any bonus paid later stand out.
    DressUpRun::Coins() = 0;
    // Hair, a locked lipstick the player cannot afford (still counts), lashes, eye shade.
    run().Tap("/Canvas/Tabs/Tab1");
    run().TapItem("HairsScroller", 0);
    run().Tap("/Canvas/Tabs/Tab5");
    run().TapItem("LipstickScroller", FirstOf(*run().List("LipstickScroller"), Kind::Coins));
    run().Tap("/Canvas/NotEnoughPanel/Panel/Close");
    run().Tap("/Canvas/Tabs/Tab3");
    run().TapItem("LashScroller", 1);
    // Three of the four needed categories are pressed by now: hair, lipstick and lashes. The eye
    // shade completes the set, and the order of the presses does not matter.
    EXPECT_FALSE(scene()->allDone);
    run().Tap("/Canvas/Tabs/Tab2");
    run().TapItem("ShadeScroller", 0);
    EXPECT_TRUE(scene()->allDone) << "blush is not needed";
    // Counted here because only the sound that comes with the button is of interest, not any
    // played before.
    const int dings = run().Plays("/Audio/Ding");

    // 1.8 s is just short of the delay and 1.8 + 0.3 = 2.1 s just past it, which pins it to about
    // two seconds.
    run().tw().StepSeconds(1.8);
    EXPECT_FALSE(run().Shown("/Canvas/NextBtn"));
    run().tw().StepSeconds(0.3);
    EXPECT_TRUE(run().Shown("/Canvas/NextBtn"));
    EXPECT_EQ(run().Plays("/Audio/Ding"), dings + 1);
    // Within the same stretch of time the groom's scene pays its bonus; here the balance has to
    // stay at 0.
    run().tw().StepSeconds(2.0);
    EXPECT_EQ(DressUpRun::Coins(), 0) << "the makeup bonus is paid by MakeupDone";

    // Later presses never start the reveal again.
    run().TapItem("ShadeScroller", 2);
    run().Tap("/Canvas/Tabs/Tab4");
    run().TapItem("BlashScroller", 0);
    // Longer than the two-second delay, so a reveal started again by these presses would have
    // sounded by now.
    run().tw().StepSeconds(3.0);
    EXPECT_EQ(run().Plays("/Audio/Ding"), dings + 1);
}

TEST_F(Makeup, RunStateChangesOnlyWhenAnUnlockedItemIsWorn) {
    Open();
    run().TapItem("ShadeScroller", 2);
    // The shade worn first is the value that both failed tries below must leave alone, so it has
    // to be in place.
    ASSERT_EQ(DressUpRun::Run().selectedShade, 2);
    run().TapItem("ShadeScroller", FirstOf(Shades(), Kind::Coins));  // cannot pay
    run().Tap("/Canvas/NotEnoughPanel/Panel/Close");
    EXPECT_EQ(DressUpRun::Run().selectedShade, 2);
    // Scripts the result of the next video only, set before the press that asks for it.
    Video().nextResults = {sdk::ShowResult::Skipped};
    run().TapItem("ShadeScroller", FirstOf(Shades(), Kind::Video));  // pending, then skipped
    run().WaitForAdToEnd();
    EXPECT_EQ(DressUpRun::Run().selectedShade, 2);
}

// A press that puts nothing on (an item the player cannot afford, a video skipped) still
// counts for going on, so the line stops naming its category, but its tab gets no tick: the
// tick says she wears something of it. Buying the item then ticks it.
TEST_F(Makeup, ATabIsTickedOnlyOnceSomethingOfItIsWorn) {
    run().Enter("GirlMakeup");
    DressUpRun::Coins() = 0;
    auto ticked = [&](int tab) {
        return run().Shown("/Canvas/Tabs/Tab" + std::to_string(tab) + "/Tick");
    };
    // Read through a lambda, so each check gets the text of that moment.
    auto line = [&] { return run().Find("/Canvas/ChoicesLeft/Text")->GetComponent<Text>()->text; };

    run().Tap("/Canvas/Tabs/Tab5");
    const int lipstick = FirstOf(*run().List("LipstickScroller"), Kind::Coins);
    run().TapItem("LipstickScroller", lipstick);
    run().Tap("/Canvas/NotEnoughPanel/Panel/Close");
    Video().nextResults = {sdk::ShowResult::Skipped};
    run().Tap("/Canvas/Tabs/Tab2");
    run().TapItem("ShadeScroller", FirstOf(Shades(), Kind::Video));
    run().WaitForAdToEnd();
    // The line and the ticks are looked at after a frame, so the scene has had a chance to update
    // them.
    run().tw().Step();
    EXPECT_FALSE(ticked(5)) << "the lipstick was not bought";
    EXPECT_FALSE(ticked(2)) << "the video was skipped";
    // Four categories are needed. Lipstick and eye shade were pressed and drop out though neither
    // is worn, which leaves two; blush is not named because it is not needed.
    EXPECT_EQ(line(), "Choose 2 more: hair style, lashes");

    // With money in hand the same lipstick is bought by a second press, which must tick its tab
    // and leave the eye-shade tab as it is.
    DressUpRun::Coins() = 5000;
    run().Tap("/Canvas/Tabs/Tab5");
    run().TapItem("LipstickScroller", lipstick);
    run().tw().Step();
    EXPECT_TRUE(ticked(5)) << "bought and worn";
    EXPECT_FALSE(ticked(2));
}

// The line is kept between frames; a switch of language must still reach it at once.
TEST_F(Makeup, TheLineOfChoicesLeftFollowsALanguageSwitch) {
    run().Enter("GirlMakeup");
    run().tw().Step();
    auto line = [&] { return run().Find("/Canvas/ChoicesLeft/Text")->GetComponent<Text>()->text; };
    // Kept to show that the very same text comes back after the switch, not just some English one.
    const std::string english = line();
    ASSERT_TRUE(english.starts_with("Choose ")) << english;
    {
        // The language holds for this block only; leaving it brings the former one back, which the
        // last check relies on.
        LanguageScope spanish("es");
        ASSERT_TRUE(spanish.ok()) << spanish.error();
        run().tw().Step();
        EXPECT_TRUE(line().starts_with("Elige ")) << line();
    }
    run().tw().Step();
    EXPECT_EQ(line(), english);
}

TEST_F(Makeup, StartGrowsEveryStoredListWithTheConfiguredStatesAndSaves) {
    run().Enter("GirlMakeup");
    // The keys are looked up letter by letter, so they have to stay exactly as the file spells
    // them. Both arrays run in the same order, as entry i of one is checked against entry i of the
    // other.
    const char* lists[] = {"hairsUnlocked", "eyeShadesUnlocked", "eyeLashesUnloched",
                           "blashUnlocked", "lipStickUnlocked"};
    const char* scrollers[] = {"HairsScroller", "ShadeScroller", "LashScroller", "BlashScroller",
                               "LipstickScroller"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(lists[i]);
        // Compared as whole lists, so a wrong length fails as well as a wrong state.
        std::vector<bool> configured;
        for (const auto& v : run().List(scrollers[i])->itemValues)
            configured.push_back(v.isLocked);
        EXPECT_EQ(SavedLocks(run().tw(), "girlMakeupProps", lists[i]), configured);
    }
}

// Uses no fixture: the save file has to be on disk before the run starts, so the test builds its
// own run, without the ad service.
TEST(DressUpSync, StoredStatesWinNewItemsAreAppendedSurplusIsKeptAndTheRecordIsSaved) {
    const auto dataDir = std::filesystem::temp_directory_path() /
                         ("henna-dressup-sync-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    // Opening the stream would not create the folder by itself, and the file would then silently
    // not be written.
    std::filesystem::create_directories(dataDir);
    // Written by hand: hair 0 (free in the scene) stored locked, hair 2 (coins) stored
    // unlocked, two entries past the six hair styles; two eye shades known; no digest.
    nlohmann::ordered_json file = {
        {"Coins", 7},
        {"girlMakeupProps",
         {{"hairsUnlocked", {true, false, false, true, true, true, false, true}},
          {"eyeShadesUnlocked", {true, false}}}}};
    { std::ofstream(dataDir / "SavedGame.json") << file.dump(2); }
    {
        DressUpRun run(dataDir, false);
        run.Enter("GirlMakeup");
        ItemList& hairs = *run.List("HairsScroller");
        // Configured free but stored locked, and hair 2 the other way round: the record wins in
        // both directions, not only when it unlocks something.
        EXPECT_TRUE(hairs.itemValues[0].isLocked);
        EXPECT_FALSE(hairs.itemValues[2].isLocked);
        EXPECT_FALSE(run.Shown(ItemPath("HairsScroller", 2) + "/Coin"));
        ItemList& shades = *run.List("ShadeScroller");
        EXPECT_TRUE(shades.itemValues[0].isLocked);
        EXPECT_FALSE(shades.itemValues[1].isLocked) << "stored unlocked, configured for coins";
        EXPECT_TRUE(shades.itemValues[3].isLocked) << "new to the record: as configured";

        const auto saved = nlohmann::ordered_json::parse(run.tw().ReadDataFile("SavedGame.json"));
        // All eight entries are still there although the scene has six hair styles, so a list that
        // is too long is not cut.
        EXPECT_EQ(saved["girlMakeupProps"]["hairsUnlocked"].get<std::vector<bool>>(),
                  (std::vector<bool>{true, false, false, true, true, true, false, true}));
        // The two stored entries stay in front and the four missing ones follow with their
        // configured states, which makes six, one for each eye shade.
        EXPECT_EQ(saved["girlMakeupProps"]["eyeShadesUnlocked"].get<std::vector<bool>>(),
                  (std::vector<bool>{true, false, false, true, true, true}));
        // The file written by hand had no digest, so finding one proves that the scene wrote the
        // file with no item pressed.
        EXPECT_EQ(saved["hashOfSaveData"].get<std::string>().size(), 64u) << "saved at start";
        EXPECT_EQ(saved["Coins"].get<int>(), 7);

        // A stored-locked item with no way to unlock it does nothing when pressed.
        run.Tap("/Canvas/Tabs/Tab1");
        run.TapItem("HairsScroller", 0);
        EXPECT_FALSE(run.ImageAt("/Canvas/Bride/Hair/Hair0")->enabled());
        // Nothing is charged either: the 7 coins from the file are still there.
        EXPECT_EQ(DressUpRun::Coins(), 7);
    }
    std::filesystem::remove_all(dataDir);
}

}  // namespace
}  // namespace henna::game
