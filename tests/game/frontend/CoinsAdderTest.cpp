/*
 * Checks the coin counter that pays an amount in small steps while its text, sound and animation
 * run. A helper builds a counter in a test world, puts requests into its public fields and notes
 * each new text while frames are stepped. The tests then compare three things that can differ
 * during a count: the number shown, the balance in SaveData and the balance in the save file. They
 * cover the size of the steps, pauses, resets, overlapping requests and counts cut short.
 */
#include "game/frontend/CoinsAdder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RoutineScheduler.h"
#include "engine/records/Json.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGame.h"
#include "game/core/SaveData.h"
#include "tests/support/TempAssets.h"

namespace henna::game {
namespace {

// A coin counter in a scene of its own, with its text, sound and animation.
class Counter {
  public:
    explicit Counter(int balance = 0) : tw(Options(assets)) {
        RegisterGameComponents();
        assets.Scene("Elsewhere", R"({"objects": [{"name": "Empty"}]})");
        // The balance has to be set before the first Step, because Start puts it on the counter.
        SaveData::Instance().Coins = balance;
        GameObject* root = tw.Create("Hud");
        text = tw.Create("Coins", root)->AddComponent<Text>();
        sound = tw.Create("CoinSound", root)->AddComponent<AudioSource>();
        // A looping sound never ends by itself, so finding it silent later proves that the count
        // stopped it.
        sound->loop = true;
        anim = tw.Create("CoinsAnim", root);
        anim->SetActive(false);
        adder = root->AddComponent<CoinsAdder>();
        adder->coins = text;
        adder->coinSound = sound;
        adder->coinsAnim = anim;
        tw.Step();  // Start: first-start rule, balance shown
        seen.push_back(text->text);
    }

    // Only fills in the request; the counter takes it up in the next frame. addNow is the trigger
    // and is set last, when the amount and the step count are in place.
    void Request(int amount, int iterations = 10) {
        adder->doItrations = iterations;
        adder->addCoins = amount;
        adder->addNow = true;
    }
    /// One frame; notes the counter's text when it changed.
    void Frame() {
        tw.Step();
        if (text->text != seen.back()) seen.push_back(text->text);
    }
    /// Frames until every count has ended (at most `seconds`).
    void RunOut(double seconds = 10) {
        // The first frame is stepped unconditionally because it starts the counting routine.
        // Before it no routine is running, and the loop would end at once. At 60 frames a second
        // the default limit is 600 frames.
        Frame();
        for (int i = 0; i < static_cast<int>(seconds * 60) && tw.world().routines().count() > 0;
             ++i)
            Frame();
    }
    // Reads the file rather than SaveData, to tell a saved balance from one only in memory. -1
    // stands for a file that cannot be parsed or has no Coins entry.
    [[nodiscard]] int SavedCoins() {
        auto json = ParseJson(tw.ReadDataFile("SavedGame.json"));
        return json && json->contains("Coins") ? (*json)["Coins"].get<int>() : -1;
    }

    // Must stay declared before tw: members are built in this order, and tw's options need the
    // directory of assets.
    testing::TempAssets assets;
    TestWorld tw;
    CoinsAdder* adder = nullptr;
    Text* text = nullptr;
    AudioSource* sound = nullptr;
    GameObject* anim = nullptr;
    // Starts with the balance shown after Start, so Frame can always compare with the last entry.
    // Repeated values are left out.
    std::vector<std::string> seen;

  private:
    static TestWorldOptions Options(const testing::TempAssets& a) {
        TestWorldOptions o;
        o.assetDir = a.dir();
        return o;
    }
};

std::vector<std::string> Numbers(std::initializer_list<int> values) {
    std::vector<std::string> out;
    for (int v : values)
        out.push_back(std::to_string(v));
    return out;
}

// Includes both ends when the distance is a multiple of step: 0, -30, -3 gives 0, -3 and so on
// down to -30. The step must not be 0, which would never reach the end.
std::vector<std::string> Range(int from, int to, int step) {
    std::vector<std::string> out;
    for (int v = from; step > 0 ? v <= to : v >= to; v += step)
        out.push_back(std::to_string(v));
    return out;
}

struct CountCase {
    const char* name;
    int amount;
    int iterations;
    std::vector<std::string> shown;  // every value the counter shows, from the start
};

// The step is the amount divided by the step count, without the fraction: 25 / 10 is 2, ten steps
// make 20, and the last 5 come at once. For 3 / 10 the result is 0, so steps of 1 are used. A
// request of -5 also divides to 0 but changes nothing.
TEST(CoinsAdder, CountsInEqualStepsThenTheRest) {
    const CountCase cases[] = {
        {"25 in 10 steps: ten of 2, then the rest of 5", 25, 10,
         Numbers({0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 25})},
        {"3 in 10 steps: three of 1", 3, 10, Numbers({0, 1, 2, 3})},
        {"no steps configured: steps of 1", 7, 0, Range(0, 7, 1)},
        {"a negative step count also counts in steps of 1", 12, -10, Range(0, 12, 1)},
        {"500 in 10 steps of 50", 500, 10, Range(0, 500, 50)},
        {"a negative amount is subtracted in steps", -30, 10, Range(0, -30, -3)},
        {"a small negative amount runs no step", -5, 10, Numbers({0})},
        {"nothing to add", 0, 10, Numbers({0})},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        Counter counter;
        counter.Request(c.amount, c.iterations);
        counter.RunOut(30);
        EXPECT_EQ(counter.seen, c.shown);
        const int final = std::stoi(c.shown.back());
        EXPECT_EQ(SaveData::Instance().Coins, final);
        EXPECT_EQ(counter.SavedCoins(), final);
        // Holds for requests that add nothing too: the sound starts once and is stopped again.
        EXPECT_EQ(counter.sound->playCount(), 1);
        EXPECT_FALSE(counter.sound->isPlaying());
        EXPECT_FALSE(counter.anim->activeSelf());
        EXPECT_EQ(counter.adder->pendingCoins(), 0);
    }
}

TEST(CoinsAdder, StartsFromTheBalanceAndSavesOnceAtTheEnd) {
    Counter counter(100);
    EXPECT_EQ(counter.text->text, "100");
    counter.Request(500);
    counter.Frame();
    // 500 in ten steps is 50 a step, and the first step is paid in the very frame that takes the
    // request.
    EXPECT_EQ(counter.text->text, "150");
    EXPECT_TRUE(counter.anim->activeSelf());
    EXPECT_TRUE(counter.sound->isPlaying());
    EXPECT_EQ(counter.SavedCoins(), 100) << "saved only when the count ends";
    counter.RunOut();
    EXPECT_EQ(counter.text->text, "600");
    EXPECT_EQ(counter.SavedCoins(), 600);
}

TEST(CoinsAdder, CountsInRealTimeWhileTheGameIsPaused) {
    Counter counter;
    // With a time scale of 0 game time stands still, so a count that waited in game time would
    // never get past its first step.
    Time::SetTimeScale(0.0f);
    counter.Request(25);
    counter.tw.StepSeconds(1.1);
    EXPECT_EQ(SaveData::Instance().Coins, 25);
    EXPECT_FALSE(counter.sound->isPlaying());
}

TEST(CoinsAdder, AResetDuringACountClearsTheCounterButNotTheBalance) {
    Counter counter;
    counter.Request(500);
    // Three steps of 50 are paid here and 350 are still to come. After the reset the text counts
    // those from 0 and ends at 350, while the balance still receives the full 500.
    while (counter.text->text != "150")
        counter.Frame();
    counter.adder->resetNow = true;
    counter.Frame();
    EXPECT_EQ(counter.adder->addCoins, 0);
    counter.RunOut();
    EXPECT_EQ(counter.text->text, "350");
    EXPECT_EQ(SaveData::Instance().Coins, 500);
    EXPECT_EQ(counter.SavedCoins(), 500);
}

TEST(CoinsAdder, TwoRequestsCountSideBySide) {
    Counter counter;
    counter.Request(100);
    counter.tw.StepSeconds(0.25);
    // The first count is still under way after a quarter of a second. The second must neither
    // replace it nor lose its remaining coins.
    counter.Request(100);
    counter.RunOut();
    EXPECT_EQ(SaveData::Instance().Coins, 200);
    EXPECT_EQ(counter.SavedCoins(), 200);
}

// The counter's object going away mid-count ends its routine: what was not counted yet is
// paid at once and saved, so no coin is lost.
TEST(CoinsAdder, CoinsNotCountedYetArePaidWhenTheCounterGoesAway) {
    struct Ending {
        const char* name;
        void (*end)(Counter&);
    };
    const Ending endings[] = {
        {"object destroyed", [](Counter& c) { c.tw.world().Destroy(&c.adder->gameObject()); }},
        {"object deactivated", [](Counter& c) { c.adder->gameObject().SetActive(false); }},
        {"scene left", [](Counter&) { SceneManager::LoadScene("Elsewhere"); }},
        {"component destroyed", [](Counter& c) { c.tw.world().Destroy(c.adder); }},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        Counter counter(40);
        counter.Request(500);
        counter.tw.StepSeconds(0.25);
        // Makes sure the count is still running; if it had finished, ending it early would prove
        // nothing. The full sum is 40 + 500 = 540.
        ASSERT_LT(SaveData::Instance().Coins, 540);
        e.end(counter);
        // Two frames let a destruction or scene change take effect before the payment is checked.
        counter.tw.Step(2);
        EXPECT_EQ(SaveData::Instance().Coins, 540);
        EXPECT_EQ(counter.SavedCoins(), 540);
        // Longer than the rest of the count would have taken, so a routine that had survived would
        // show up as a balance above 540.
        counter.tw.StepSeconds(2);
        EXPECT_EQ(SaveData::Instance().Coins, 540) << "paid twice";
    }
}

TEST(CoinsAdder, DisablingOnlyTheComponentLetsTheCountFinishAsUsual) {
    Counter counter;
    counter.Request(100);
    counter.tw.StepSeconds(0.25);
    // Unlike deactivating the object, disabling the component does not end its routine, so nothing
    // may be paid early or twice.
    counter.adder->SetEnabled(false);
    counter.tw.StepSeconds(2);
    EXPECT_EQ(SaveData::Instance().Coins, 100);
    EXPECT_EQ(counter.SavedCoins(), 100);
}

TEST(CoinsAdder, ABalanceNearTheLimitDoesNotWrapAround) {
    // The balance starts at 2147483642 and 100 more would overflow int32_t. The first step of 10
    // already passes the limit, so the sum has to stop at 2147483647.
    Counter counter(std::numeric_limits<int32_t>::max() - 5);
    counter.Request(100);
    counter.RunOut();
    EXPECT_EQ(SaveData::Instance().Coins, std::numeric_limits<int32_t>::max());
}

TEST(CoinsAdder, UnsetElementsAreSkipped) {
    Counter counter;
    // Cleared after Start has run with them set, so what is tested is the count itself without
    // text, sound or animation.
    counter.adder->coins.reset();
    counter.adder->coinSound.reset();
    counter.adder->coinsAnim.reset();
    counter.Request(30);
    counter.tw.StepSeconds(1.5);
    EXPECT_EQ(counter.SavedCoins(), 30);
}

}  // namespace
}  // namespace henna::game
