// The catalogue sync (grow, apply, bind) and the badge table of the dress-up lists.
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "game/dressup/ItemCatalogue.h"

namespace henna::game {
namespace {

// Builds small item lists by hand and checks how SyncCategory merges stored lock states with
// configured ones and how RefreshBadges shows them. Build turns each ItemSetup row into a button
// and an ItemValues entry in the same order, so index i means the same item in the setups, the
// list and the scroller's children. The scroller and list pointers are null until Build has run,
// so every test calls it first.
struct ItemSetup {
    bool isLocked = false;
    bool videoUnlock = false;
    bool coinsUnlock = false;
    int32_t requiredCoins = 0;
};

// A scroller with one tappable button per item, each with both badges and a price text.
struct CatalogueFixture : ::testing::Test {
    TestWorld tw;
    GameObject* scroller = nullptr;
    ItemList* list = nullptr;

    void Build(const std::vector<ItemSetup>& setups) {
        scroller = tw.Create("Scroller");
        scroller->transform().SetLocalPosition({270, 800, 0});
        scroller->transform().SetSize({540, 120});
        list = scroller->AddComponent<ItemList>();
        for (std::size_t i = 0; i < setups.size(); ++i) {
            GameObject* b = tw.Create("Item" + std::to_string(i), scroller);
            // Items sit 100 apart and are 90 wide, which leaves a gap of 10, so a tap on one
            // centre cannot land on its neighbour. Item 0 is at -240, item 1 at -140 and item 4 at
            // 160.
            b->transform().SetLocalPosition({-240.0f + 100.0f * static_cast<float>(i), 0, 0});
            b->transform().SetSize({90, 90});
            // The image has to accept pointer hits for a tap to find the button.
            b->AddComponent<Image>()->raycastTarget = true;
            auto* info = b->AddComponent<ItemInfo>();
            info->item_UI.itemBtn = b->AddComponent<Button>();
            GameObject* video = tw.Create("Video", b);
            GameObject* coin = tw.Create("Coin", b);
            // The price hangs below the coin badge, so hiding the badge hides the price with it.
            GameObject* price = tw.Create("Price", coin);
            info->item_UI.videoBtn = video;
            info->item_UI.coinSlot = coin;
            info->item_UI.unlockCoins = price->AddComponent<Text>();
            // The question mark is a marker: a test that still finds it knows that no price was
            // written.
            price->GetComponent<Text>()->text = "?";
            ItemValues v;
            v.itemInfo = info;
            v.isLocked = setups[i].isLocked;
            v.videoUnlock = setups[i].videoUnlock;
            v.coinsUnlock = setups[i].coinsUnlock;
            v.requiredCoins = setups[i].requiredCoins;
            list->itemValues.push_back(v);
        }
        tw.Step();
    }
    GameObject* Item(int i) const { return scroller->child(static_cast<std::size_t>(i)); }
    std::vector<bool> Locks() const {
        std::vector<bool> out;
        for (const auto& v : list->itemValues)
            out.push_back(v.isLocked);
        return out;
    }
};

TEST_F(CatalogueFixture, EmptyStoredListBecomesACopyOfTheConfiguredStates) {
    Build({{false}, {true, false, true, 300}, {true, true}});
    std::vector<bool> stored;
    EXPECT_EQ(SyncCategory(scroller, stored, [](int) {}), list);
    // With nothing stored, the three configured locks are copied in order: open, locked, locked.
    // The list itself keeps the same states.
    EXPECT_EQ(stored, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Locks(), stored);
}

TEST_F(CatalogueFixture, StoredStateWinsAndNewItemsStartAsConfigured) {
    // Item 0 configured unlocked but stored locked, item 1 the other way round; items 2 and 3
    // are new to the record.
    Build({{false}, {true, false, true, 300}, {true, true}, {false}});
    std::vector<bool> stored{true, false};
    SyncCategory(scroller, stored, [](int) {});
    // The two stored values stay and overrule the list, then the configured locks of items 2 and 3
    // are appended: true, false plus true, false.
    EXPECT_EQ(stored, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(Locks(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(CatalogueFixture, SurplusStoredEntriesAreKept) {
    Build({{true}, {true}});
    std::vector<bool> stored{false, true, false, true};
    SyncCategory(scroller, stored, [](int) {});
    // Four entries are stored for two items. Only the first two reach the list, and the last two
    // must not be cut off, or their states would be lost.
    EXPECT_EQ(stored, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Locks(), (std::vector<bool>{false, true}));
}

TEST_F(CatalogueFixture, ScrollerWithoutListIsInert) {
    Build({{true}});
    GameObject* bare = tw.Create("Bare");
    std::vector<bool> stored{true};
    // Both a scroller without an ItemList and a null scroller give null and leave the stored
    // states as they were.
    EXPECT_EQ(SyncCategory(bare, stored, [](int) {}), nullptr);
    EXPECT_EQ(SyncCategory(nullptr, stored, [](int) {}), nullptr);
    EXPECT_EQ(stored, (std::vector<bool>{true}));
}

TEST_F(CatalogueFixture, TappingAnItemButtonReportsItsIndex) {
    Build({{false}, {false}, {false}});
    std::vector<bool> stored;
    std::vector<int> pressed;
    // The callback keeps a reference to the local vector, so the taps have to come while it is
    // still alive. Item 2 is tapped before item 0 to show that indices arrive in the order of the
    // presses.
    SyncCategory(scroller, stored, [&](int i) { pressed.push_back(i); });
    tw.TapObject(Item(2));
    tw.TapObject(Item(0));
    EXPECT_EQ(pressed, (std::vector<int>{2, 0}));
}

TEST_F(CatalogueFixture, BadgesFollowTheLockTable) {
    struct Case {
        ItemSetup setup;
        bool videoShown, coinShown;
        const char* price;
    };
    // Badges start shown so "hidden" and "unchanged" are told apart.
    const std::vector<Case> cases = {
        {{false, true, true, 700}, false, false, "?"},     // unlocked: both hidden
        {{true, true, true, 700}, true, false, "?"},       // video wins over coins
        {{true, true, false, 0}, true, false, "?"},        // video only
        {{true, false, true, 1500}, false, true, "1500"},  // price in plain digits
        {{true, false, false, 900}, true, true, "?"},      // neither: as configured
    };
    std::vector<ItemSetup> setups;
    for (const auto& c : cases)
        setups.push_back(c.setup);
    Build(setups);
    for (auto& v : list->itemValues) {
        v.itemInfo->item_UI.videoBtn->SetActive(true);
        v.itemInfo->item_UI.coinSlot->SetActive(true);
    }
    RefreshBadges(*list);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Item_UI& ui = list->itemValues[i].itemInfo->item_UI;
        SCOPED_TRACE(i);
        EXPECT_EQ(ui.videoBtn->activeSelf(), cases[i].videoShown);
        EXPECT_EQ(ui.coinSlot->activeSelf(), cases[i].coinShown);
        EXPECT_EQ(ui.unlockCoins->text, cases[i].price);
    }
}

TEST_F(CatalogueFixture, UnsetBadgePartsAreSkipped) {
    Build({{true, false, true, 250}, {true, true}});
    // Item 0 is locked for 250 coins and would normally get its price written. Without the coin
    // badge the text must keep its marker.
    list->itemValues[0].itemInfo->item_UI.coinSlot.reset();
    // Clears every part of a video item at once, so the refresh has to get by without any of them.
    list->itemValues[1].itemInfo->item_UI = {};
    RefreshBadges(*list);
    // Without its badge the price is left alone.
    EXPECT_EQ(list->itemValues[0].itemInfo->item_UI.unlockCoins->text, "?");
}

TEST_F(CatalogueFixture, HighlightMarksOnlyTheSelectedIndexWhenBothSpritesAreSet) {
    Build({{false}, {false}, {false}});
    const Sprite normal{"item_default"}, chosen{"item_selected"};
    // The highlight holds pointers to the two sprites, so they must outlive the refresh. The last
    // value is the selected index, here the middle item.
    ItemHighlight h{&normal, &chosen, 1};
    RefreshBadges(*list, &h);
    EXPECT_EQ(Item(0)->GetComponent<Image>()->sprite, normal);
    EXPECT_EQ(Item(1)->GetComponent<Image>()->sprite, chosen);
    EXPECT_EQ(Item(2)->GetComponent<Image>()->sprite, normal);

    const Sprite none;
    // One sprite is not set, so the whole highlight is skipped. Item 2 is the selected one now,
    // yet it keeps the normal sprite from the refresh before.
    ItemHighlight half{&none, &chosen, 2};
    RefreshBadges(*list, &half);
    EXPECT_EQ(Item(2)->GetComponent<Image>()->sprite, normal);
}

}  // namespace
}  // namespace henna::game
