// The shipped dress-up scenes and the wedding: they load, their catalogues are complete and
// playable, and their picture tables line up with the catalogues.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/dressup/BoyDressing.h"
#include "game/dressup/GirlDressing.h"
#include "game/dressup/GirlJewelry.h"
#include "game/dressup/GirlMakeup.h"
#include "game/story/Wedding.h"
#include "tests/game/dressup/DressUpPlay.h"

namespace henna::game {
namespace {

using testing::AdNetworks;
using testing::DressUpRun;
using testing::ItemPath;

// The four scenes with item catalogues.
constexpr const char* kDressUpScenes[] = {"GirlMakeup", "GirlJewelry", "GirlDressing",
                                          "BoyDressing"};

// Adds nothing to AdNetworks; a fixture of its own gives these tests their own suite name.
struct ShippedDressUpScenes : AdNetworks {};

TEST_F(ShippedDressUpScenes, EveryDressUpSceneAndTheWeddingLoadWithoutAnError) {
    // Wedding is listed here but is not in kDressUpScenes, because the catalogue tests cannot run
    // on it; its picture tables have a test of their own below.
    for (const char* scene :
         {"GirlMakeup", "GirlJewelry", "GirlDressing", "BoyDressing", "Wedding"}) {
        SCOPED_TRACE(scene);
        // A new run for each scene keeps one scene's log lines from being counted against the
        // next.
        DressUpRun run;
        run.Enter(scene);
        // Only error lines fail the test. EXPECT rather than ASSERT lets the loop report the text
        // of every error the scene logged, not just the first.
        for (const auto& line : run.tw().log().lines())
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

// Notes where the first list's content stands, scrolls it, goes to another tab and back, and
// compares. The position must be exactly the old one, not merely close.
TEST_F(ShippedDressUpScenes, AListScrolledAwayReopensAtItsFirstItem) {
    for (const char* scene : kDressUpScenes) {
        SCOPED_TRACE(scene);
        DressUpRun run;
        run.Enter(scene);
        auto* dressUp = run.Find("/Controller")->GetComponent<DressUpScene>();
        ASSERT_NE(dressUp, nullptr);
        const DressUpCategory& first = dressUp->categories().front();
        dressUp->ShowScrollers(first.tab);
        GameObject* list = first.scroller->get();
        ASSERT_NE(list, nullptr);
        GameObject* content = list->child(0);
        const Vec3 start = content->transform().position();
        list->GetComponent<ScrollRect>()->ScrollBy({-300, 0});
        // Without this check a list that cannot scroll would pass, since its content would never
        // have left the start position.
        ASSERT_NE(content->transform().position(), start) << "the list scrolls";
        // Going to the last category and back is what closes and reopens the first list.
        dressUp->ShowScrollers(dressUp->categories().back().tab);
        dressUp->ShowScrollers(first.tab);
        EXPECT_EQ(content->transform().position(), start);
    }
}

// A purchase shows where the coins went: a coin with the price leaves the item tapped and
// lands on the counter, with the purchase sound; a tap the coins do not cover sends nothing.
TEST_F(ShippedDressUpScenes, ABuyingTapSendsThePriceFromTheItemToTheCounter) {
    for (const char* scene : kDressUpScenes) {
        SCOPED_TRACE(scene);
        DressUpRun run;
        run.Enter(scene);
        auto* dressUp = run.Find("/Controller")->GetComponent<DressUpScene>();
        ASSERT_NE(dressUp, nullptr);
        const DressUpCategory& c = dressUp->categories().front();
        dressUp->ShowScrollers(c.tab);
        const std::string scroller = c.scroller->get()->name();
        const auto& items = run.List(scroller)->itemValues;
        // -1 means no item found yet. The loop condition tests it too, so the search stops at the
        // first match.
        int bought = -1;
        // Looks for the first item that only coins can open. With a free item, a video item and
        // then a coin item, bought becomes 2. Items that can be unlocked by video are passed over,
        // as a tap on one need not spend coins.
        for (std::size_t i = 0; i < items.size() && bought < 0; ++i)
            if (items[i].isLocked && !items[i].videoUnlock && items[i].coinsUnlock)
                bought = static_cast<int>(i);
        ASSERT_GE(bought, 0) << "a coin item in " << scroller;
        const int32_t price = items[static_cast<std::size_t>(bought)].requiredCoins;
        GameObject* coin = run.Find("/Canvas/FlyingCoin");

        // One coin short is the closest a refused purchase can get: at a price of 100 the balance
        // is 99. The coin object must stay hidden then.
        DressUpRun::Coins() = price - 1;
        run.TapItem(scroller, bought);
        EXPECT_FALSE(coin->activeSelf()) << "nothing was bought";
        // The refused tap leaves the panel open, so it is closed before the same item is tapped
        // again.
        run.Tap("/Canvas/NotEnoughPanel/Panel/Close");

        // Exactly the price has to be enough, which would leave a balance of 0.
        DressUpRun::Coins() = price;
        // The count is taken after the refused tap and just before the buying one, so the check
        // below sees exactly one new play, whatever was played earlier.
        const int sounds = run.Plays("/Audio/Purchase");
        run.TapItem(scroller, bought);
        EXPECT_EQ(run.Plays("/Audio/Purchase"), sounds + 1);
        ASSERT_TRUE(coin->activeInHierarchy());
        EXPECT_EQ(run.Find("/Canvas/FlyingCoin/Price/Text")->GetComponent<Text>()->text,
                  "-" + std::to_string(price));
        // Both positions are read right after the tap, before more frames are stepped, while the
        // coin is still near its start. An offset of 24 by 32 is a distance of 40 and would
        // already fail.
        const Vec3 item = run.Find(ItemPath(scroller, bought))->transform().position();
        const Vec3 start = coin->transform().position();
        EXPECT_LT(std::hypot(start.x - item.x, start.y - item.y), 40.0f) << "starts at the item";
        // 120 frames of 1/60 s are the two seconds allowed. The loop ends early once the coin
        // hides itself, and the position it had when it was hidden is then compared with the
        // counter.
        for (int f = 0; f < 120 && coin->activeSelf(); ++f)
            run.tw().Step();
        EXPECT_FALSE(coin->activeSelf()) << "lands within two seconds";
        const Vec3 end = coin->transform().position();
        const Vec3 counter = run.Find("/Canvas/TopBar/CoinDisplay")->transform().position();
        EXPECT_LT(std::hypot(end.x - counter.x, end.y - counter.y), 2.0f) << "ends on the counter";
    }
}

// What every category of a shipped scene must offer the player.
void ExpectPlayableCatalogue(const DressUpScene& scene, const DressUpCategory& c,
                             std::size_t sprites) {
    // Names the category in every failure below, since the same checks run for many categories.
    SCOPED_TRACE(c.name);
    ItemList* list = c.list ? c.list->get() : nullptr;
    ASSERT_NE(list, nullptr);
    const auto& items = list->itemValues;
    EXPECT_GE(items.size(), 6u);
    // The pictures are looked up by item index, so a table that is one short or one long would
    // show a wrong picture or none.
    EXPECT_EQ(sprites, items.size()) << "one picture per item, in item order";
    int free = 0, coins = 0, videos = 0;
    // Start values that any real price replaces. With no coin item they stay at 1073741824 and 0,
    // so the price checks at the end fail instead of passing by accident.
    int32_t cheapest = 1 << 30, dearest = 0;
    for (const auto& v : items) {
        ASSERT_TRUE(v.itemInfo);
        ASSERT_TRUE(v.itemInfo->item_UI.itemBtn);
        // The button must be at least 48 units wide and high, so that it can be hit with a finger.
        const Vec2 size = v.itemInfo->item_UI.itemBtn->transform().size();
        EXPECT_GE(size.x, 48.0f);
        EXPECT_GE(size.y, 48.0f);
        // Each item falls into at most one group. A locked item with both unlock flags set counts
        // as a video item, and its price is left out of the range.
        if (!v.isLocked) ++free;
        if (v.isLocked && v.videoUnlock) ++videos;
        if (v.isLocked && !v.videoUnlock && v.coinsUnlock) {
            ++coins;
            cheapest = std::min(cheapest, v.requiredCoins);
            dearest = std::max(dearest, v.requiredCoins);
        }
    }
    EXPECT_FALSE(items[0].isLocked) << "item 0 stands for a category never opened";
    EXPECT_GT(free, 0);
    // Two coin items are the least that can have different prices, which the last check asks for.
    EXPECT_GT(coins, 1);
    EXPECT_GT(videos, 0);
    // Both limits are inclusive: prices of 100 and 5000 pass, 99 and 5001 do not.
    EXPECT_GE(cheapest, 100);
    EXPECT_LE(dearest, 5000);
    EXPECT_LT(cheapest, dearest) << "prices vary";
    (void)scene;
}

TEST_F(ShippedDressUpScenes, CataloguesAreCompleteWithFreeCoinAndVideoItemsAndMatchingPictures) {
    // Categories that need more than the general minimum of six items. They are found by category
    // name, so a renamed category would quietly fall back to six.
    const std::map<std::string, std::size_t> minimum = {
        {"LipStick", 8}, {"Earrings", 8}, {"Dress", 8}};
    struct Scene {
        const char* name;
        std::function<std::vector<std::pair<const DressUpCategory*, std::size_t>>(DressUpRun&)>
            categories;
    };
    // Pairs each category with its number of pictures. The pairs hold pointers to the categories,
    // not copies, so they may be used only while the run's scene is loaded.
    auto collect = [](DressUpScene* s, auto sizeOf) {
        std::vector<std::pair<const DressUpCategory*, std::size_t>> out;
        for (const auto& c : s->categories())
            out.emplace_back(&c, sizeOf(c));
        return out;
    };
    // A category keeps its pictures in images or in sprites, and images win if both are set. With
    // neither the result is 0, which fails against the item count.
    auto spritesOf = [](const DressUpCategory& c) {
        return c.images ? c.images->size() : (c.sprites ? c.sprites->size() : 0);
    };
    for (const char* name : kDressUpScenes) {
        SCOPED_TRACE(name);
        DressUpRun run;
        run.Enter(name);
        GameObject* controller = run.Find("/Controller");
        ASSERT_NE(controller, nullptr);
        auto* scene = controller->GetComponent<DressUpScene>();
        ASSERT_NE(scene, nullptr);
        for (auto [c, sprites] : collect(scene, spritesOf)) {
            ExpectPlayableCatalogue(*scene, *c, sprites);
            if (auto it = minimum.find(c->name); it != minimum.end()) {
                EXPECT_GE((*c->list)->itemValues.size(), it->second) << c->name;
            }
        }
    }
}

TEST_F(ShippedDressUpScenes, WeddingPictureTablesAreAsLongAsTheCatalogues) {
    DressUpRun run;
    run.Enter("Wedding");
    auto* w = run.Find("/Controller")->GetComponent<Wedding>();
    ASSERT_NE(w, nullptr);
    // The labels only tie each table to its expected length in counts below and name it in a
    // failure.
    const std::vector<std::pair<const char*, std::size_t>> sizes = {
        {"hair", w->_Hairs.size()},         {"eyeshade", w->eyeShades.size()},
        {"lash", w->eyeLashes.size()},      {"blush", w->faceBlashes.size()},
        {"lipstick", w->lipSticks.size()},  {"bindi", w->headBindies.size()},
        {"earrings", w->earRings.size()},   {"nosepin", w->nosePins.size()},
        {"necklace", w->necklesses.size()}, {"dress", w->girlDresses.size()},
        {"veil", w->girlVeils.size()},      {"purse", w->girlPurses.size()},
        {"mala", w->girlMalas.size()},      {"mangalsutra", w->girlMangalsutars.size()},
        {"mehndi", w->girlMehndies.size()}, {"bangles", w->girlBangels.size()},
        {"boydress", w->boyDresses.size()}};
    // Dress, lipstick, earrings and boydress have eight entries, the others six. These lengths
    // have to be changed together with the catalogues whose items the wedding shows.
    const std::map<std::string, std::size_t> counts = {
        {"hair", 6},    {"eyeshade", 6}, {"lash", 6},    {"blush", 6},       {"lipstick", 8},
        {"bindi", 6},   {"earrings", 8}, {"nosepin", 6}, {"necklace", 6},    {"dress", 8},
        {"veil", 6},    {"purse", 6},    {"mala", 6},    {"mangalsutra", 6}, {"mehndi", 6},
        {"bangles", 6}, {"boydress", 8}};
    // The lengths must match exactly, so a picture too many fails as well as one too few. A label
    // that is missing from counts makes at() throw, which also fails the test.
    for (auto [cat, n] : sizes)
        EXPECT_EQ(n, counts.at(cat)) << cat;
    EXPECT_FALSE(w->privacyPolicyUrl.empty());
}

}  // namespace
}  // namespace henna::game
