// Every shipped scene file loads without an error and runs a few seconds without one, and no
// tap on one of its open dialogs reaches a button behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/PointerRouter.h"
#include "engine/services/Log.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/RegisterGame.h"
#include "tests/support/ShippedScenes.h"

namespace henna::game {
namespace {

TEST(AllShippedScenes, EveryOneLoadsAndRunsWithoutAnError) {
    RegisterGameComponents();
    const std::vector<std::string> names = testing::ShippedSceneNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        TestWorld tw;
        EXPECT_TRUE(tw.LoadScene(name)) << name;
        tw.StepSeconds(3.0);
        for (const LogLine& line : tw.log().lines())
            EXPECT_NE(line.level, LogLevel::Error) << name << ": " << line.text;
    }
}

bool IsWithin(const GameObject* o, const GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

bool CallsOperation(const Button& b, std::string_view method) {
    for (const PersistentCall& call : b.onClick)
        if (call.method == method) return true;
    return false;
}

// The "+" beside a coin display is a promise of free coins: it is there, and asks for the
// video, exactly in the scenes that have a free-coins video.
TEST(AllShippedScenes, ACoinDisplayHasItsPlusExactlyWhereThereIsAFreeCoinsVideo) {
    RegisterGameComponents();
    int withPlus = 0;
    for (const std::string& name : testing::ShippedSceneNames()) {
        SCOPED_TRACE(name);
        TestWorld tw;
        ASSERT_TRUE(tw.LoadScene(name));
        bool video = false;
        std::vector<GameObject*> displays;
        tw.world().ForEachObject(
            [&](GameObject& o) {
                if (auto* b = o.GetComponent<Button>();
                    b && o.name() != "Plus" && CallsOperation(*b, "GetRewardedCoins"))
                    video = true;
                if (auto* image = o.GetComponent<Image>();
                    image && image->sprite.name == "coin_display")
                    displays.push_back(&o);
            },
            true);
        for (GameObject* display : displays) {
            GameObject* plus = nullptr;
            for (std::size_t i = 0; i < display->childCount(); ++i)
                if (display->child(i)->name() == "Plus") plus = display->child(i);
            EXPECT_EQ(plus != nullptr, video) << display->Path();
            if (!plus) continue;
            ++withPlus;
            auto* b = plus->GetComponent<Button>();
            EXPECT_TRUE(b && CallsOperation(*b, "GetRewardedCoins"));
        }
    }
    EXPECT_GE(withPlus, 4);
}

// A dialog (a panel tagged "Dialog": final panels, the not-enough-coins panel, leave and exit
// questions) must catch every tap while it is open, or a tap meant for it buys an item or
// starts a video behind it.
TEST(AllShippedScenes, NoTapReachesAButtonBehindAnOpenDialog) {
    RegisterGameComponents();
    for (const std::string& name : testing::ShippedSceneNames()) {
        TestWorld tw;
        ASSERT_TRUE(tw.LoadScene(name)) << name;
        tw.Step(2);
        std::vector<GameObject*> dialogs;
        tw.world().ForEachObject(
            [&](GameObject& o) {
                if (o.CompareTag("Dialog")) dialogs.push_back(&o);
            },
            true);
        // One dialog at a time: a scene may open one by itself (the menu's daily reward).
        for (GameObject* dialog : dialogs)
            dialog->SetActive(false);
        for (GameObject* dialog : dialogs) {
            SCOPED_TRACE(name + ": " + dialog->name());
            for (GameObject* o = dialog; o; o = o->parent())
                o->SetActive(true);
            tw.world().ForEachObject(
                [&](GameObject& o) {
                    auto* b = o.GetComponent<Button>();
                    if (!b || !b->isActiveAndEnabled() || IsWithin(&o, dialog)) return;
                    const Vec2 at = o.transform().worldRect().center;
                    if (at.x < 0 || at.x > 540 || at.y < 0 || at.y > 960) return;
                    EXPECT_TRUE(IsWithin(tw.world().pointer().HitTest(at), dialog))
                        << "a tap reaches " << o.name() << " at " << at.x << ", " << at.y;
                },
                false);
            dialog->SetActive(false);
        }
    }
}

}  // namespace
}  // namespace henna::game
