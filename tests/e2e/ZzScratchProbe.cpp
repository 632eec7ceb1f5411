/*
 * Prints, without checking, where the active buttons of MyMainMenu lie and what the pointer would
 * hit at three fixed points. The same dump runs once before a tap and once after each of two taps,
 * so the listings can be compared.
 */
#include <gtest/gtest.h>
#include <iostream>
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/input/PointerRouter.h"
#include "game/RegisterGame.h"
namespace henna {
TEST(ZzScratch, Rects) {
    game::RegisterGameComponents();
    TestWorld tw;
    ASSERT_TRUE(tw.LoadScene("MyMainMenu"));
    tw.StepSeconds(1.5);
    auto dump = [&] {
        tw.world().ForEachObject([&](GameObject& o) {
            const Button* b = o.GetComponent<Button>();
            if (!b || !b->isActiveAndEnabled()) return;
            auto r = o.transform().worldRect();
            std::cout << "  btn " << o.name() << " center " << r.center.x << "," << r.center.y << " size " << r.size.x << "x" << r.size.y << "\n";
        }, false);
        for (Vec2 p : {Vec2{270, 672}, Vec2{270, 587}, Vec2{476, 198}}) {
            GameObject* h = tw.world().pointer().HitTest(p);
            // HitTest gives null at a point where nothing is hit, which is printed as none.
            std::cout << "  hit " << p.x << "," << p.y << " -> " << (h ? h->name() : "none") << "\n";
        }
    };
    dump();
    tw.Tap({270, 672}); tw.StepSeconds(1.5); std::cout << "after claim\n"; dump();
    tw.Tap({270, 587}); tw.StepSeconds(1.5); std::cout << "after ok\n"; dump();
}
}
