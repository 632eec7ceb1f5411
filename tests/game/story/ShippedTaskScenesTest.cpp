// The four shipped makeover scenes played from their first tool to their next scene, as a
// player does: each tool pressed on the tray, dragged in straight lines across its targets or
// scrubbed across its layer in straight strokes until the treatment is done, then the next
// button.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/media/AudioSource.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/core/SaveData.h"
#include "game/story/BoyMehndi.h"
#include "game/story/BoySpa.h"
#include "game/story/GirlMehndi.h"
#include "game/story/GirlSpa.h"
#include "tests/game/story/StoryPlay.h"

namespace henna::game {
namespace {

using testing::DragThrough;
using testing::ExpectReachable;
using testing::Scrub;
using testing::TargetPoint;

// A layer goes on or off in a few natural strokes, not in dozens of dabs.
constexpr int kFewStrokes = 6;
// A straight stroke across a layer begins a contact at several of its patches.
constexpr int kContactsInOneStroke = 4;

/// One treatment: the tool, and either the targets dragged through in one straight-line path
/// or the layer scrubbed until done (`contacts`: how many it takes); then what the step hides
/// and shows at once.
struct Move {
    // Scene path of the tool object. It must be active when its turn comes, and it has to have
    // switched itself off once the treatment is done.
    std::string tool;
    // Visited in this order within a single press, with no release between targets. Used only when
    // strokeOn is empty.
    std::vector<std::string> through;
    std::string strokeOn;
    // Converts a change of the layer's alpha into a number of contacts. With 34, one contact is
    // worth 1/34 of the alpha range, so a stroke that moves alpha by 0.12 counts as about 4.
    int contacts = 0;
    std::vector<std::string> hiddenAfter;
    std::vector<std::string> shownAfter;
};

// One row per scene and the parameter of the test below. The numbers are what the scene has to
// show, not settings handed to it, so a change to a scene's timing or pay has to be repeated here.
struct Visit {
    std::string scene;
    double firstToolDelay;  ///< 0: the first tool is there at once
    int dingsAtStart;
    int coinsPerTask;
    // Seconds from pressing the next button until the load. The test looks at 90 % of it and again
    // 0.1 s after its end.
    float loadTime;
    std::string next;
    // A function rather than a value, because the controller exists only once its scene is loaded
    // and the count is read again after each move.
    std::function<int()> taskCount;
    std::vector<Move> moves;
};

using Paths = std::vector<std::string>;

// Leaves strokeOn empty, which is what makes the test drag through the targets instead of
// scrubbing.
Move Through(std::string tool, Paths targets, Paths hidden = {}, Paths shown = {}) {
    Move m;
    m.tool = std::move(tool);
    m.through = std::move(targets);
    m.hiddenAfter = std::move(hidden);
    m.shownAfter = std::move(shown);
    return m;
}

// Leaves `through` empty. The layer path must not be empty, or the test would take the dragging
// branch with no targets.
Move Stroke(std::string tool, std::string layer, int contacts, Paths hidden = {},
            Paths shown = {}) {
    Move m;
    m.tool = std::move(tool);
    m.strokeOn = std::move(layer);
    m.contacts = contacts;
    m.hiddenAfter = std::move(hidden);
    m.shownAfter = std::move(shown);
    return m;
}

// Both prefixes stand above the instantiation at the bottom, so they are initialised before
// Visits() joins them into paths.
const std::string F = "/Canvas/Face/";
const std::string T = "/Canvas/Tools/";

// The rows follow the story: each `next` is the scene of the following row, and the last leads on
// to GirlMakeup. The taskCount functions give -1 when the controller is not registered, so a
// missing controller fails the comparison with i + 1 instead of crashing.
std::vector<Visit> Visits() {
    const std::string lemon = F + "MaskLids/EyeLemonTarget";
    return {
        {"GirlSpa",
         0.0,
         1,
         300,
         0.5f,
         "BoySpa",
         [] { return GirlSpa::Instance() ? GirlSpa::Instance()->taskCount : -1; },
         {
             Through(T + "Tweezer", {F + "BrowHair0", F + "BrowHair1", F + "BrowHair2",
                                     F + "BrowHair5", F + "BrowHair4", F + "BrowHair3"}),
             Through(T + "PimpleRemover", {F + "Pimple0", F + "Pimple1", F + "Pimple2"}),
             Through(T + "LemonBowl", {lemon}, {}, {lemon + "/LemonSlices"}),
             Stroke(T + "MaskBrush", F + "MaskLayer", 34, {F + "FaceDust"}),
             // The hair changes at once, before the shampoo bottle shows.
             Stroke(T + "Towel", F + "MaskLayer", 34,
                    {F + "MaskLayer", F + "MaskLids", F + "ShortHairs"}, {F + "LongHairs"}),
             Stroke(T + "ShampooBottle", F + "ShampooLayer", 20),
             Stroke(T + "Shower", F + "ShampooLayer", 20, {}, {F + "ShampooLayer"}),
         }},
        {"BoySpa",
         1.0,
         0,
         200,
         2.0f,
         "GirlMehndi",
         [] { return BoySpa::Instance() ? BoySpa::Instance()->taskCount : -1; },
         {
             Through(T + "LemonBowl", {lemon}, {}, {lemon + "/LemonSlices"}),
             Stroke(T + "MaskBrush", F + "MaskLayer", 34, {F + "FaceDust"}),
             Stroke(T + "Towel", F + "MaskLayer", 34, {F + "MaskLayer", F + "MaskLids"}),
         }},
        {"GirlMehndi",
         0.0,
         1,
         200,
         2.0f,
         "BoyMehndi",
         [] { return GirlMehndi::Instance() ? GirlMehndi::Instance()->taskCount : -1; },
         {
             Stroke(T + "HaldiBowl", F + "HaldiLayer", 20),
             Stroke(T + "Sponge", F + "HaldiLayer", 20, {}, {F + "HaldiLayer"}),
         }},
        {"BoyMehndi",
         1.0,
         0,
         200,
         2.0f,
         "GirlMakeup",
         [] { return BoyMehndi::Instance() ? BoyMehndi::Instance()->taskCount : -1; },
         {
             Stroke(T + "HaldiBowl", F + "HaldiLayer", 20),
             Stroke(T + "Sponge", F + "HaldiLayer", 20),
         }},
    };
}

// gtest builds a new fixture for each row, so each scene is played in its own world. The component
// types are registered in the constructor body, before the test body loads a scene that needs
// them.
struct ShippedTaskScene : ::testing::TestWithParam<Visit> {
    ShippedTaskScene() { RegisterGameComponents(); }
    // EXPECT only records the failure and the null is still returned, so a caller that
    // dereferences the result at once depends on the path being right.
    GameObject* Find(const std::string& path) {
        GameObject* o = tw.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Looks at the whole parent chain, so an active object under a hidden parent counts as not
    // shown. A wrong path fails through Find even where the caller expects false.
    bool Shown(const std::string& path) {
        GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    TestWorld tw;
};

TEST_P(ShippedTaskScene, PlayedFromTheFirstToolToTheNextScene) {
    const Visit& v = GetParam();
    ASSERT_TRUE(tw.LoadScene(v.scene));
    tw.Step();
    auto* ding = Find("/Sounds/Ding")->GetComponent<AudioSource>();
    EXPECT_EQ(Find("/Canvas/Hud/CoinDisplay/Coins")->GetComponent<Text>()->text, "0");
    EXPECT_EQ(ding->playCount(), v.dingsAtStart);

    const std::string& first = v.moves.front().tool;
    // With a delay of 1.0 s the tool must be absent after the first frame and present 1.05 s
    // later, having added one ding to dingsAtStart.
    if (v.firstToolDelay > 0) {
        EXPECT_FALSE(Shown(first));
        tw.StepSeconds(v.firstToolDelay + 0.05);
        EXPECT_EQ(ding->playCount(), v.dingsAtStart + 1) << "the first tool comes with a ding";
    }
    ASSERT_TRUE(Shown(first));

    // On entry to round i the tool of move i is already shown and i tasks have been paid. The
    // waits at the end of each round establish this for the next one.
    for (std::size_t i = 0; i < v.moves.size(); ++i) {
        const Move& m = v.moves[i];
        SCOPED_TRACE(m.tool);
        GameObject* tool = Find(m.tool);
        ASSERT_TRUE(tool && tool->activeInHierarchy());
        if (!m.strokeOn.empty()) {
            GameObject* layer = Find(m.strokeOn);
            ExpectReachable(tw, layer);
            const Image* paint = layer->GetComponent<Image>();
            // Its constructor presses the tool and its destructor releases it, so the tool stays
            // held through both calls below and is let go at the end of this block, before the
            // checks on the finished step.
            Scrub scrub(tw, tool, layer);
            // Read after the constructor has brought the tool to the layer's side, so contacts
            // made on the way there don't count towards the stroke.
            const float before = paint->color.a;
            scrub.Stroke();
            // The absolute value serves layers that fade in as well as out. For 34 contacts alpha
            // must move by at least 3.99 / 34, about 0.117, and for 20 by about 0.2; the 0.01
            // absorbs rounding.
            EXPECT_GE(std::fabs(paint->color.a - before) * m.contacts + 0.01f, kContactsInOneStroke)
                << "one straight stroke across the layer";
            // The result includes the stroke made above, so the limit of six holds for the whole
            // treatment.
            const int strokes = scrub.UntilDone();
            EXPECT_LE(strokes, kFewStrokes);
        } else {
            // The targets are checked and their points taken before the press, so the path is
            // settled before the tool starts changing the scene.
            std::vector<Vec2> points;
            for (const std::string& path : m.through) {
                ExpectReachable(tw, Find(path));
                points.push_back(TargetPoint(Find(path)));
            }
            const Vec2 grip = testing::GripOf(tool);
            // A press goes to the topmost object, so without this check a covered tool would show
            // up only as a treatment that never finishes.
            ASSERT_EQ(tw.world().pointer().HitTest(grip), tool);
            tw.Press(grip);
            for (Vec2 p : points)
                tw.DragTo(p, 6);
            tw.Release();
        }
        EXPECT_FALSE(tool->activeSelf()) << "a finished tool switches itself off";
        EXPECT_EQ(v.taskCount(), static_cast<int>(i + 1));
        for (const std::string& path : m.hiddenAfter)
            EXPECT_FALSE(Shown(path)) << path;
        for (const std::string& path : m.shownAfter)
            EXPECT_TRUE(Shown(path)) << path;

        const bool last = i + 1 == v.moves.size();
        // After the last move the next button takes the place of a further tool, with the same
        // delay and ding.
        const std::string revealed = last ? "/Canvas/Hud/NextBtn" : v.moves[i + 1].tool;
        if (last) {
            EXPECT_TRUE(Shown(F + "EyeBlinks")) << "the blink starts at once";
        }
        // Taken before the wait, so the later comparison demands exactly one ding for this reveal.
        // The two waits place the reveal between 1.8 and 2.1 s after the treatment ends.
        const int dings = ding->playCount();
        tw.StepSeconds(1.8);
        EXPECT_FALSE(Shown(revealed)) << revealed;
        tw.StepSeconds(0.3);
        EXPECT_TRUE(Shown(revealed)) << revealed;
        EXPECT_EQ(ding->playCount(), dings + 1);

        // The bonus has been counted up and saved by now.
        const int coins = v.coinsPerTask * static_cast<int>(i + 1);
        // The balance grows by the same amount per step: the seven moves of GirlSpa at 300 each
        // end at 2100.
        EXPECT_EQ(SaveData::Instance().Coins, coins);
        // Reads the file itself, so coins that changed only in memory fail. The search also
        // depends on the exact spacing after the key.
        EXPECT_NE(tw.ReadDataFile("SavedGame.json").find("\"Coins\": " + std::to_string(coins)),
                  std::string::npos);
        EXPECT_EQ(Find("/Canvas/Hud/CoinDisplay/Coins")->GetComponent<Text>()->text,
                  std::to_string(coins));
    }

    tw.TapObject(Find("/Canvas/Hud/NextBtn"));
    EXPECT_TRUE(Shown("/Canvas/LoadingPanel"));
    // For a 2 s bar this looks at 1.8 s and then at 2.1 s, for the 0.5 s bar at 0.45 s and 0.6 s.
    tw.StepSeconds(v.loadTime * 0.9);
    // Accepts a history that already holds the load of the current scene as well as an empty one;
    // only a move to another scene would be too early.
    EXPECT_TRUE(tw.sceneLoads().empty() || tw.sceneLoads().back() == v.scene);
    tw.StepSeconds(v.loadTime * 0.1 + 0.1);
    ASSERT_FALSE(tw.sceneLoads().empty());
    EXPECT_EQ(tw.sceneLoads().back(), v.next);
}

// gtest finds this by argument-dependent lookup and prints the scene name for the parameter
// instead of its raw bytes.
void PrintTo(const Visit& v, std::ostream* os) {
    *os << v.scene;
}

// The scene name becomes the test's suffix, so it has to be unique among the rows and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Story, ShippedTaskScene, ::testing::ValuesIn(Visits()),
                         [](const auto& info) { return info.param.scene; });

// ---- what a single step does -------------------------------------------------------------

TEST(ShippedTaskSceneSteps, TaskEngagedBeyondTheLastStepPaysAndChangesNothingElse) {
    RegisterGameComponents();
    TestWorld tw;
    ASSERT_TRUE(tw.LoadScene("BoySpa"));
    tw.Step();
    BoySpa* spa = BoySpa::Instance();
    ASSERT_NE(spa, nullptr);
    // The groom's spa has three moves, so the call below counts a fourth that has no tool or
    // button to reveal.
    spa->taskCount = 3;
    auto* task = tw.Find("/Sounds/Task")->GetComponent<AudioSource>();
    auto* ding = tw.Find("/Sounds/Ding")->GetComponent<AudioSource>();
    // The first tool comes after 1 s; waiting 1.1 s puts its ding into the count taken next, so it
    // can't be mistaken for a later reveal.
    tw.StepSeconds(1.1);  // the first tool's reveal
    const int dings = ding->playCount();
    spa->TaskEngaged();
    EXPECT_EQ(spa->taskCount, 4);
    EXPECT_EQ(task->playCount(), 1);
    // Longer than the 2.1 s within which a regular step reveals its successor, so a wrong reveal
    // would have happened by now.
    tw.StepSeconds(2.5);
    EXPECT_EQ(SaveData::Instance().Coins, 200);
    EXPECT_EQ(ding->playCount(), dings) << "nothing is revealed";
    EXPECT_FALSE(tw.Find("/Canvas/Hud/NextBtn")->activeSelf());
    EXPECT_TRUE(tw.Find("/Canvas/Tools/LemonBowl")->activeSelf());
}

}  // namespace
}  // namespace henna::game
