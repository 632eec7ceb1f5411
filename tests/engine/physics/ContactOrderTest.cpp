// The order in which overlaps that begin in the same frame are reported. Game rules can hang on
// it (a petal meeting two gate-crashers at once hits the one told first), and replays of a
// recording must meet the same way, so it is pinned here on a small field.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/testing/TestWorld.h"
#include "tests/support/Probe.h"

namespace henna {
namespace {

using testing::Probe;
using Journal = std::vector<std::string>;

struct Field {
    Journal journal;  // outlives the world, whose teardown still writes to it
    TestWorld tw;

    GameObject* Add(const std::string& name, Vec2 at, Vec2 size, bool trigger, int group = 0) {
        GameObject* o = tw.Create(name);
        o->transform().SetLocalPosition({at.x, at.y, 0});
        o->transform().SetSize(size);
        auto* box = o->AddComponent<BoxCollider2D>();
        box->isTrigger = trigger;
        box->group = group;
        o->AddComponent<Probe>(&journal, name);
        return o;
    }
    void MoveTo(GameObject* o, Vec2 at) { o->transform().SetLocalPosition({at.x, at.y, 0}); }
    // The contacts that began in one frame, in the order they were told: "a>b" for a component
    // of a told that it met b.
    std::string Frame() {
        journal.clear();
        tw.Step();
        std::string told;
        for (const std::string& line : journal) {
            const auto enter = line.find(".Enter ");
            if (enter == std::string::npos) continue;
            if (!told.empty()) told += ' ';
            told += line.substr(0, enter) + ">" + line.substr(enter + 7);
        }
        return told;
    }
};

TEST(ContactOrder, OverlapsThatBeginTogetherAreToldInAFixedOrder) {
    Field f;
    GameObject* tool = f.Add("tool", {60, 60}, {30, 30}, true);
    GameObject* a = f.Add("a", {200, 200}, {40, 40}, false);
    GameObject* b = f.Add("b", {230, 200}, {40, 40}, false);
    GameObject* c = f.Add("c", {215, 230}, {40, 40}, false);
    GameObject* p1 = f.Add("p1", {400, 400}, {20, 20}, true, 1);
    f.Add("p2", {410, 400}, {20, 20}, true, 1);
    f.Add("far", {500, 900}, {20, 20}, true);
    EXPECT_EQ(f.Frame(), "") << "nothing overlaps but the pair of one group";

    f.MoveTo(tool, {215, 210});
    EXPECT_EQ(f.Frame(), "tool>a a>tool tool>c c>tool tool>b b>tool");
    EXPECT_EQ(f.Frame(), "") << "a lasting overlap is told once";

    // Away and back in one frame each: every overlap begins again.
    f.MoveTo(tool, {60, 60});
    EXPECT_EQ(f.Frame(), "");
    f.MoveTo(tool, {215, 210});
    EXPECT_EQ(f.Frame(), "tool>b b>tool tool>a a>tool tool>c c>tool");

    // Switched off and on again while overlapping; destroyed and replaced by a newcomer.
    b->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(f.Frame(), "");
    b->GetComponent<BoxCollider2D>()->SetEnabled(true);
    f.tw.world().Destroy(a);
    f.Add("newcomer", {215, 190}, {40, 40}, false);
    EXPECT_EQ(f.Frame(), "tool>newcomer newcomer>tool tool>b b>tool");

    // The pair of one group stays apart; a member of it meets the others, moving ones too.
    f.MoveTo(p1, {215, 215});
    f.MoveTo(c, {405, 400});
    EXPECT_EQ(f.Frame(), "b>p1 p1>b newcomer>p1 p1>newcomer tool>p1 p1>tool c>p2 p2>c");
}

// Pieces sweeping back and forth over a row of targets, one of them switched off for a while:
// every contact of a stretch of frames, in order ("frame: a>b ..." for "a.Enter b").
TEST(ContactOrder, AFieldInMotionMeetsInAFixedOrder) {
    Field f;
    std::vector<GameObject*> movers;
    for (int i = 0; i < 5; ++i)
        movers.push_back(f.Add("m" + std::to_string(i), {100, 100}, {30, 30}, true, i % 2));
    for (int i = 0; i < 8; ++i)
        f.Add("t" + std::to_string(i), {40.0f + 60.0f * i, 300}, {24, 24}, false);
    Journal frames;
    for (int frame = 0; frame < 60; ++frame) {
        for (int i = 0; i < 5; ++i) {
            const float phase = 0.07f * static_cast<float>(frame * (i + 1)) + static_cast<float>(i);
            f.MoveTo(movers[i], {270.0f + 230.0f * std::sin(phase),
                                 300.0f + 20.0f * static_cast<float>(i - 2)});
        }
        if (frame == 30) movers[2]->SetActive(false);
        if (frame == 50) movers[2]->SetActive(true);
        if (const std::string told = f.Frame(); !told.empty())
            frames.push_back(std::to_string(frame) + ": " + told);
    }
    EXPECT_EQ(frames, (Journal{
                          "0: m1>t7 t7>m1 m2>t7 t7>m2 m3>t4 t4>m3 m1>m2 m2>m1",
                          "1: m3>t3 t3>m3",
                          "2: m3>t2 t2>m3 m2>t6 t6>m2",
                          "3: m3>t1 t1>m3",
                          "4: m3>m4 m4>m3 m2>t5 t5>m2",
                          "5: m2>t4 t4>m2 m3>t0 t0>m3",
                          "6: m2>t3 t3>m2",
                          "7: m1>t7 t7>m1",
                          "8: m3>t1 t1>m3 m2>t2 t2>m2",
                          "9: m2>m3 m3>m2 m2>t1 t1>m2",
                          "10: m3>t2 t2>m3 m1>t6 t6>m1 m0>m1 m1>m0",
                          "11: m3>t3 t3>m3 m2>t0 t0>m2",
                          "12: m3>t4 t4>m3",
                          "13: m3>t5 t5>m3 m1>t5 t5>m1",
                          "14: m3>m4 m4>m3 m3>t6 t6>m3",
                          "15: m3>t7 t7>m3 m1>t4 t4>m1",
                          "16: m1>t3 t3>m1 m2>t1 t1>m2",
                          "18: m1>m2 m2>m1 m1>t2 t2>m1 m2>t2 t2>m2",
                          "19: m2>t3 t3>m2 m3>t7 t7>m3",
                          "21: m3>t6 t6>m3 m2>t4 t4>m2 m1>t1 t1>m1",
                          "22: m3>t5 t5>m3 m2>m3 m3>m2 m2>t5 t5>m2",
                          "23: m3>t4 t4>m3 m2>t6 t6>m2 m1>t0 t0>m1",
                          "24: m3>m4 m4>m3 m3>t3 t3>m3",
                          "25: m3>t2 t2>m3 m2>t7 t7>m2",
                          "26: m3>t1 t1>m3",
                          "27: m3>t0 t0>m3",
                          "31: m3>t1 t1>m3 m1>t1 t1>m1",
                          "32: m3>t2 t2>m3",
                          "33: m3>t3 t3>m3",
                          "34: m3>t4 t4>m3 m1>t2 t2>m1",
                          "35: m3>t5 t5>m3",
                          "36: m3>t6 t6>m3 m1>t3 t3>m1",
                          "37: m3>t7 t7>m3",
                          "38: m1>t4 t4>m1",
                          "40: m1>t5 t5>m1 m0>m1 m1>m0",
                          "41: m1>t6 t6>m1 m3>t7 t7>m3",
                          "43: m3>t6 t6>m3",
                          "44: m3>t5 t5>m3 m1>t7 t7>m1",
                          "45: m3>t4 t4>m3",
                          "46: m3>t3 t3>m3",
                          "47: m3>t2 t2>m3",
                          "48: m3>t1 t1>m3",
                          "50: m2>t4 t4>m2 m3>t0 t0>m3",
                          "52: m2>t5 t5>m2 m1>t7 t7>m1",
                          "53: m3>t1 t1>m3 m2>t6 t6>m2",
                          "54: m3>m4 m4>m3 m1>m2 m2>m1",
                          "55: m3>t2 t2>m3 m2>t7 t7>m2 m1>t6 t6>m1",
                          "56: m3>t3 t3>m3",
                          "57: m1>t5 t5>m1 m3>t4 t4>m3",
                          "58: m3>t5 t5>m3",
                          "59: m1>t4 t4>m1 m3>t6 t6>m3",
                      }));
}

}  // namespace
}  // namespace henna
