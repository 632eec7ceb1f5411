// The player bot in the dress-up scenes: every tab in tab order, the first free item of each,
// the scene's extra (a video-locked item in the makeup scene, the free-coins video in the
// jewelry scene, the cheapest affordable coin-locked item in the bride's dressing scene),
// then Next. Lists are scrolled by dragging them when an item is out of view.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/Gestures.h"
#include "app/autoplay/Plans.h"
#include "app/autoplay/SceneView.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/ads/KelvaneSDK.h"
#include "game/core/CoinMath.h"
#include "game/dressup/DressUpScene.h"
#include "game/dressup/GirlDressing.h"
#include "game/dressup/ItemList.h"

namespace henna::autoplay {
namespace {

using game::DressUpCategory;
using game::DressUpScene;
using game::ItemList;
using game::ItemValues;

// Tries at bringing an item into view before the bot gives up on it.
constexpr int kScrollTries = 12;
// A drag shorter than this could be taken for a tap on the item under the finger.
constexpr float kMinSwipe = 40.0f;
// Tries at getting a rewarded video to show (the no-video panel is closed in between).
constexpr int kVideoTries = 5;
constexpr double kVideoTimeout = 60.0;

ItemList* ListOf(const DressUpCategory& c) {
    return c.list ? c.list->get() : nullptr;
}

GameObject* ItemButton(const ItemList& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.itemValues.size()) return nullptr;
    const game::ItemInfo* info = list.itemValues[static_cast<std::size_t>(index)].itemInfo.get();
    Button* button = info ? info->item_UI.itemBtn.get() : nullptr;
    return button ? &button->gameObject() : nullptr;
}

bool IsLocked(const Ref<ItemList>& list, int index) {
    const ItemList* l = list.get();
    return l && index >= 0 && static_cast<std::size_t>(index) < l->itemValues.size() &&
           l->itemValues[static_cast<std::size_t>(index)].isLocked;
}

// The first item matching `wanted` that has a button, or -1.
template <class Pred>
int FirstItem(const ItemList& list, Pred wanted) {
    for (std::size_t i = 0; i < list.itemValues.size(); ++i) {
        if (wanted(list.itemValues[i]) && ItemButton(list, static_cast<int>(i)))
            return static_cast<int>(i);
    }
    return -1;
}

// The scene's tab buttons in hierarchy order (the scenes keep them in tab order): the bride's
// dressing scene wires the children of its selection container, the others bind ShowScrollers.
std::vector<Ref<GameObject>> TabButtons(World& world, DressUpScene& scene) {
    std::vector<Ref<GameObject>> tabs;
    if (auto* dressing = dynamic_cast<game::GirlDressing*>(&scene)) {
        if (GameObject* content = dressing->dressingElements.selectionContent.get()) {
            for (std::size_t i = 0; i < content->childCount(); ++i) {
                GameObject* child = content->child(i);
                if (child->GetComponent<Button>()) tabs.emplace_back(child);
            }
        }
        return tabs;
    }
    for (Button* b : ButtonsCalling(world, "ShowScrollers", scene.typeName()))
        tabs.emplace_back(&b->gameObject());
    return tabs;
}

// Brings item `index` of the list into view, dragging the list as a player would, and presses
// it. False when it cannot be reached.
BotTask<bool> PressItem(Bot& bot, Ref<ItemList> listRef, int index) {
    World& world = bot.world();
    for (int attempt = 0; attempt < kScrollTries; ++attempt) {
        const ItemList* list = listRef.get();
        GameObject* button = list ? ItemButton(*list, index) : nullptr;
        if (!Shown(button)) co_return false;
        if (co_await TapObject(bot, Ref<GameObject>(button))) co_return true;
        ScrollRect* view = ViewportOf(*button);
        if (!view) co_return false;
        const Rect viewRect = view->transform().worldRect();
        Vec2 delta = viewRect.center - button->transform().worldRect().center;
        if (!view->horizontal) delta.x = 0;
        if (!view->vertical) delta.y = 0;
        delta.x = std::clamp(delta.x, -viewRect.size.x * 0.8f, viewRect.size.x * 0.8f);
        delta.y = std::clamp(delta.y, -viewRect.size.y * 0.8f, viewRect.size.y * 0.8f);
        const float length = std::hypot(delta.x, delta.y);
        if (length < 0.5f) co_return false;  // in the middle of the view and still not pressable
        if (length < kMinSwipe) delta = delta * (kMinSwipe / length);
        const std::optional<Vec2> from = PressPoint(world, view->gameObject());
        if (!from) co_return false;
        co_await Swipe(bot, *from, *from + delta);
    }
    co_return false;
}

// Presses item `index` of tab `tab`'s list and checks that the scene took the press.
BotTask<> PressAndCheck(Bot& bot, Ref<DressUpScene> sceneRef, int tab, int index) {
    DressUpScene* scene = sceneRef.get();
    const DressUpCategory* c = scene ? scene->Category(tab) : nullptr;
    if (!c) co_return;
    const std::string what =
        std::string(scene->typeName()) + "/" + c->name + "/" + std::to_string(index);
    bot.Doing("pressing " + what);
    if (!co_await PressItem(bot, Ref<ItemList>(ListOf(*c)), index)) {
        bot.GiveUp("could not bring " + what + " into view to press it");
        co_await Halt();
    }
    scene = sceneRef.get();
    c = scene ? scene->Category(tab) : nullptr;
    if (c && c->done && !*c->done) {
        bot.GiveUp("pressing " + what + " did nothing");
        co_await Halt();
    }
}

// Asks for a rewarded video with `ask` and waits it out. Empty once `paid()` holds, else why
// not. A no-video panel is closed by the bot around the plans; then it asks again a little later.
template <class Ask, class Paid>
BotTask<std::string> WatchVideo(Bot& bot, Ask ask, Paid paid) {
    std::string why =
        "no rewarded video was available in " + std::to_string(kVideoTries) + " tries";
    for (int attempt = 0; attempt < kVideoTries; ++attempt) {
        const int panels = bot.noVideoPanelsClosed();
        const int videos = bot.rewardedVideosSeen();
        if (!co_await ask()) {
            why = "the button could not be pressed";
            break;
        }
        auto over = [&] { return paid() || bot.noVideoPanelsClosed() > panels; };
        const bool ended = co_await WaitUntil(bot, over, kVideoTimeout);
        if (paid()) {
            why.clear();
            break;
        }
        if (!ended) {
            why = bot.rewardedVideosSeen() > videos ? "the video ended without paying"
                                                    : "no rewarded video showed (no ad service?)";
            break;
        }
        co_await Wait(bot, 3.0);
    }
    co_return why;
}

BotTask<> UnlockWithVideo(Bot& bot, Ref<DressUpScene> sceneRef, int tab, int index) {
    DressUpScene* scene = sceneRef.get();
    const DressUpCategory* c = scene ? scene->Category(tab) : nullptr;
    if (!c) co_return;
    Ref<ItemList> list(ListOf(*c));
    const std::string what =
        std::string(scene->typeName()) + "/" + c->name + "/" + std::to_string(index);
    bot.Doing("unlocking " + what + " with a rewarded video");
    auto ask = [&]() -> BotTask<bool> { co_return co_await PressItem(bot, list, index); };
    auto paid = [&] { return list && !IsLocked(list, index); };
    const std::string why = co_await WatchVideo(bot, ask, paid);
    if (!why.empty()) {
        bot.GiveUp("the rewarded video for " + what + " did not unlock it: " + why);
        co_await Halt();
    }
}

BotTask<> WatchFreeCoinsVideo(Bot& bot) {
    bot.Doing("waiting for the free-coins button");
    auto pressable = [&] {
        return PressableButtonCalling(bot.world(), "GetRewardedCoins") != nullptr;
    };
    if (!co_await WaitUntil(bot, pressable, 10.0)) {
        bot.GiveUp("the free-coins button did not show within 10 s");
        co_await Halt();
    }
    const int32_t before = Bot::Coins();
    bot.Doing("watching the free-coins video");
    auto ask = [&]() -> BotTask<bool> {
        Button* b = PressableButtonCalling(bot.world(), "GetRewardedCoins");
        if (!b) co_return false;
        co_return co_await TapObject(bot, Ref<GameObject>(&b->gameObject()));
    };
    auto paid = [&] {
        return Bot::Coins() >= game::SaturatingAddCoins(before, DressUpScene::kVideoCoins);
    };
    const std::string why = co_await WatchVideo(bot, ask, paid);
    if (!why.empty()) {
        bot.GiveUp("the free-coins video paid nothing: " + why);
        co_await Halt();
    }
}

// In the tab just opened: presses its first free item and, while `*video` says no video item
// was done yet in this scene, one video-locked item too.
BotTask<> PlayCategory(Bot& bot, Ref<DressUpScene> sceneRef, int tab, bool* video) {
    DressUpScene* scene = sceneRef.get();
    const DressUpCategory* c = scene ? scene->Category(tab) : nullptr;
    const ItemList* list = c ? ListOf(*c) : nullptr;
    if (!list) co_return;
    const int free = FirstItem(*list, [](const ItemValues& v) { return !v.isLocked; });
    const int locked =
        FirstItem(*list, [](const ItemValues& v) { return v.isLocked && v.videoUnlock; });
    if (free >= 0) co_await PressAndCheck(bot, sceneRef, tab, free);
    if (video && !*video && locked >= 0) {
        co_await UnlockWithVideo(bot, sceneRef, tab, locked);
        *video = true;
    }
}

struct Offer {
    int tab = 0;
    int index = -1;
    int32_t price = 0;
    std::string category;
};

// The cheapest locked item sold for coins that the balance covers (the first of equal ones).
std::optional<Offer> CheapestAffordable(const DressUpScene& scene, int32_t coins) {
    std::optional<Offer> best;
    for (const DressUpCategory& c : scene.categories()) {
        const ItemList* list = ListOf(c);
        if (!list) continue;
        for (std::size_t i = 0; i < list->itemValues.size(); ++i) {
            const ItemValues& v = list->itemValues[i];
            if (!v.isLocked || v.videoUnlock || !v.coinsUnlock ||
                !game::CanAffordCoins(coins, v.requiredCoins))
                continue;
            if (!ItemButton(*list, static_cast<int>(i))) continue;
            if (!best || v.requiredCoins < best->price)
                best = Offer{c.tab, static_cast<int>(i), v.requiredCoins, c.name};
        }
    }
    return best;
}

BotTask<> BuyCheapest(Bot& bot, Ref<DressUpScene> sceneRef,
                      std::map<int, Ref<GameObject>> tabButtons) {
    // Buy with the completion bonus in hand.
    bot.Doing("waiting for the Next button before buying");
    auto nextShown = [&] { return PressableButtonCalling(bot.world(), "Next") != nullptr; };
    co_await WaitUntil(bot, nextShown, 10.0);
    co_await WaitCoinsSettled(bot);
    DressUpScene* scene = sceneRef.get();
    if (!scene) co_return;
    const int32_t coins = Bot::Coins();
    const std::optional<Offer> offer = CheapestAffordable(*scene, coins);
    if (!offer) co_return;
    if (scene->selectedItem != offer->tab) {
        auto it = tabButtons.find(offer->tab);
        if (it == tabButtons.end() || !co_await TapObject(bot, it->second)) {
            bot.GiveUp("could not open the " + offer->category + " tab to buy");
            co_await Halt();
        }
    }
    scene = sceneRef.get();
    const DressUpCategory* c = scene ? scene->Category(offer->tab) : nullptr;
    if (!c) co_return;
    Ref<ItemList> list(ListOf(*c));
    const std::string what =
        std::string(scene->typeName()) + "/" + offer->category + "/" + std::to_string(offer->index);
    bot.Doing("buying " + what);
    if (!co_await PressItem(bot, list, offer->index)) {
        bot.GiveUp("could not bring " + what + " into view to buy it");
        co_await Halt();
    }
    auto bought = [&] { return !IsLocked(list, offer->index); };
    if (!co_await WaitUntil(bot, bought, 2.0) ||
        Bot::Coins() != game::SaturatingAddCoins(coins, -static_cast<int64_t>(offer->price))) {
        bot.GiveUp("pressing " + what + " for " + std::to_string(offer->price) +
                   " coins did not buy it");
        co_await Halt();
    }
    bot.ReportPurchase(offer->category, offer->index, offer->price);
}

}  // namespace

BotTask<> PlayDressUp(Bot& bot, Ref<DressUpScene> sceneRef) {
    World& world = bot.world();
    // Let the scene start: it syncs its lists and binds the item buttons then.
    co_await Wait(bot, 0.25);
    DressUpScene* scene = sceneRef.get();
    if (!scene) co_return;
    const std::string kind(scene->typeName());
    // A run started past the splash has no ad service, so no video can play: skip them.
    const bool videos = game::KelvaneSDK::instance.get() != nullptr;
    if (!videos && (kind == "GirlJewelry" || kind == "GirlMakeup"))
        Log::Warning("autoplay: no ad service in this run (it starts at the splash), so " + kind +
                     " plays without its rewarded video");
    if (videos && kind == "GirlJewelry") co_await WatchFreeCoinsVideo(bot);

    bool videoDone = !videos || kind != "GirlMakeup";
    std::map<int, Ref<GameObject>> tabButtons;
    std::set<int> opened;
    scene = sceneRef.get();
    const std::vector<Ref<GameObject>> tabs =
        scene ? TabButtons(world, *scene) : std::vector<Ref<GameObject>>{};
    for (const Ref<GameObject>& tab : tabs) {
        bot.Doing("opening the tab " + (tab ? tab->name() : std::string("(gone)")));
        if (!co_await TapObject(bot, tab)) continue;
        scene = sceneRef.get();
        if (!scene) co_return;
        const int shown = scene->selectedItem;
        const DressUpCategory* c = scene->Category(shown);
        if (!c || !ListOf(*c) || opened.count(shown)) continue;
        opened.insert(shown);
        tabButtons[shown] = tab;
        co_await PlayCategory(bot, sceneRef, shown, &videoDone);
    }
    // A list open from the start with no tab of its own.
    scene = sceneRef.get();
    if (scene && opened.empty()) {
        const DressUpCategory* c = scene->Category(scene->selectedItem);
        if (c && ListOf(*c) && c->scroller && Shown(c->scroller->get()))
            co_await PlayCategory(bot, sceneRef, c->tab, &videoDone);
    }
    if (kind == "GirlDressing") co_await BuyCheapest(bot, sceneRef, tabButtons);
    co_await LeaveThrough(bot, "Next", 30.0);
}

}  // namespace henna::autoplay
