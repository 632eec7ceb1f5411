/*
 * Checks how scene and prefab files turn into objects, how faults in them are reported, and how
 * one scene gives way to the next. TempAssets writes the files, Options points a TestWorld at
 * their directory, and the tests then look at the objects, the log and the active scene.
 * tw.LoadScene tells straight away whether a load worked, whereas SceneManager::LoadScene asks for
 * a switch that comes at the end of the frame, hence the Step after it. Reading ahead and
 * preparing run as Background jobs, which a test waits for with Background::Finish when their
 * outcome has to be settled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/RoutineScheduler.h"
#include "engine/media/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Background.h"
#include "engine/services/Clock.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/Probe.h"
#include "tests/support/TempAssets.h"

namespace henna {
namespace {

using testing::Probe;
using testing::TempAssets;

struct SceneFixture : ::testing::Test {
    // A file can name a component type only once it is registered, so this comes before a test
    // loads anything. The two methods are registered by name because the onClick entries of a
    // button call them that way.
    SceneFixture() {
        ComponentRegistry::Register<Probe>("Probe")
            .Method("Poke", &Probe::Poke)
            .Method("PokeWith", &Probe::PokeWith);
    }
    // Being a member of the fixture, it outlives the worlds that the test bodies create on its
    // directory.
    TempAssets assets;
    TestWorldOptions Options() const {
        TestWorldOptions o;
        o.assetDir = assets.dir();
        return o;
    }
};

// Holder points at Bar, which comes later in the file and sits under an inactive object, so the
// reference can be resolved only after the objects have been built.
constexpr const char* kTwoObjects = R"({"objects": [
  {"name": "Holder", "components": [{"type": "Probe", "value": 7, "target": "/Panel/Bar"}]},
  {"name": "Panel", "active": false, "position": [270, 480], "size": [200, 50],
   "children": [{"name": "Bar", "components": [{"type": "Image", "sprite": "bar_fill",
                  "fillAmount": 0.5, "color": "#ff000080"}]}]}
]})";

TEST_F(SceneFixture, BuildsObjectsConfiguresFieldsAndResolvesReferencesLaterInTheFile) {
    assets.Scene("One", kTwoObjects);
    TestWorld tw(Options());
    ASSERT_TRUE(tw.LoadScene("One"));
    auto* probe = tw.Find("/Holder")->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->value, 7);
    ASSERT_TRUE(probe->target);
    EXPECT_EQ(probe->target->Path(), "/Panel/Bar");
    auto* bar = tw.Find("/Panel/Bar")->GetComponent<Image>();
    EXPECT_EQ(bar->sprite.name, "bar_fill");
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.5f);
    // The last two digits of #ff000080 are the alpha: hexadecimal 80 is 128, and 128 / 255 is
    // about 0.502.
    EXPECT_NEAR(bar->color.a, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(tw.Find("/Panel")->activeInHierarchy());
    EXPECT_EQ(tw.sceneLoads(), (std::vector<std::string>{"One"}));
}

// A tower of objects, each the only child of the one before.
std::string NestedObjects(int depth) {
    // Two loops write the text, without recursion, so a great depth costs only length. The
    // innermost list of children stays empty, each ]} of the second loop closes one list and its
    // object, and the last one closes the file.
    std::string json = R"({"objects": [)";
    for (int i = 0; i < depth; ++i)
        json += R"({"name": "N", "children": [)";
    for (int i = 0; i < depth; ++i)
        json += "]}";
    return json + "]}";
}

TEST_F(SceneFixture, BrokenFilesFailWithOneMessageNamingFileAndPath) {
    struct Case {
        std::string json;
        // A part of the message, looked for inside the logged line; the file name is checked
        // separately.
        std::string expected;
    };
    // Places count from 0, so the second object's first child, its second component and that one's
    // second onClick entry read /objects/1/children/0/components/1/onClick/1. 1e400 does not fit a
    // double, so the file as a whole is refused as JSON, while 1e39 is a valid double beyond the
    // range of a float and gets as far as the check that can name its place. A depth of 257 is one
    // over the limit.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "/objects/0/components/0/type: unknown component type Nope"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "value": "x"}]}]})",
         "/objects/0/components/0/value: expected an integer"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "/Missing"}]}]})",
         "/objects/0/components/0/target: no object at /Missing"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "valeu": 1}]}]})",
         "/objects/0/components/0/valeu: unknown field"},
        {R"({"objects": [{"name": "A", "children": [{"tag": "x"}]}]})",
         "/objects/0/children/0/name: every object needs a name"},
        // Places inside lists and records, named as deep as they sit.
        {R"({"objects": [{"name": "A"}, {"name": "B", "children": [{"name": "C", "components": [
            {"type": "Probe"}, {"type": "Button", "onClick": [
              {"target": "/A", "component": "GameObject", "method": "SetActive", "arg": true},
              {"target": "/A", "component": "Probe", "method": "Poke", "agr": 1}]}]}]}]})",
         "/objects/1/children/0/components/1/onClick/1/agr: unknown field"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [
              {"target": "/Nobody", "component": "Probe", "method": "Poke"}]}]}]})",
         "/objects/0/components/0/onClick/0/target: no object at /Nobody"},
        {R"({"objects": [{"name": "A"}, {"name": "B", "components": [
            {"type": "Button", "targetGraphic": "/A"}]}]})",
         "/objects/1/components/0/targetGraphic: the object at /A has no component of the needed "
         "type"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [
              {"target": "/A", "component": "GameObject", "method": "SetActive", "arg": 1}]}]}]})",
         "/objects/0/components/0/onClick/0: GameObject offers only SetActive"},
        {R"({"objects": [ )", "not valid JSON"},
        {R"({"objects": [{"name": "A", "position": [1e400, 0]}]})", "not valid JSON"},
        // Values the float math or the physics cannot take.
        {R"({"objects": [{"name": "A", "position": [1e39, 0]}]})",
         "/objects/0/position: a number beyond +-1000000"},
        {R"({"objects": [{"name": "A", "position": [0, -1000001]}]})",
         "/objects/0/position: a number beyond +-1000000"},
        {R"({"objects": [{"name": "A", "size": [-1, 10]}]})",
         "/objects/0/size: a size cannot be negative"},
        {R"({"objects": [{"name": "A", "scale": 1e5}]})",
         "/objects/0/scale: a scale beyond +-1000"},
        {R"({"objects": [{"name": "A", "scale": [1, -2000]}]})",
         "/objects/0/scale: a scale beyond +-1000"},
        {R"({"objects": [{"name": "A", "rotation": 3e38}]})",
         "/objects/0/rotation: a number beyond +-1000000"},
        {R"({"objects": [{"name": "A", "components": [{"type": "BoxCollider2D", "size": [4, -1]}]}]})",
         "/objects/0/components/0/size: a size cannot be negative"},
        {R"({"objects": [{"name": "A", "components": [{"type": "BoxCollider2D", "offset": [1e30, 0]}]}]})",
         "/objects/0/components/0/offset: a number beyond +-1000000"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Image", "fillAmount": -1e39}]}]})",
         "/objects/0/components/0/fillAmount: a number beyond +-1000000"},
        // Nesting that would exhaust the stack or the memory of the builder.
        {NestedObjects(257), "objects nest deeper than 256 levels"},
        {NestedObjects(30000), "objects nest deeper than 256 levels"},
        // A long name is quoted short.
        {R"({"objects": [{"name": "A", "components": [{"type": ")" + std::string(100000, 'Q') +
             R"("}]}]})",
         "unknown component type " + std::string(80, 'Q') + "..."},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "/)" +
             std::string(100000, 'Z') + R"("}]}]})",
         "no object at /" + std::string(79, 'Z') + "..."},
        {R"({"objects": [], "comment": 1)" + std::string(100000, '0') + "e400}", "not valid JSON"},
    };
    for (const Case& c : cases) {
        // Some of these files run to 100000 characters and more, so the trace shows just the
        // beginning.
        SCOPED_TRACE(c.json.substr(0, 120));
        assets.Scene("Bad", c.json);
        TestWorld tw(Options());
        EXPECT_FALSE(tw.LoadScene("Bad"));
        ASSERT_EQ(tw.log().lines().size(), 1u);
        EXPECT_TRUE(tw.log().Contains("Bad.json", LogLevel::Error));
        EXPECT_TRUE(tw.log().Contains(c.expected, LogLevel::Error)) << tw.log().lines()[0].text;
        // Quoted names are cut to 80 characters, which for the long path means the slash and 79
        // letters, so the message stays short however long the name in the file is.
        EXPECT_LT(tw.log().lines()[0].text.size(), 400u);
        // A refused file leaves nothing behind, not even the objects that were in order before the
        // faulty one.
        EXPECT_EQ(tw.world().rootCount(), 0u);
    }
}

// The reader tells read members from unknown ones however many an object has.
TEST_F(SceneFixture, EveryMemberNoFieldReadIsUnknownInBigObjects) {
    TestWorld tw(Options());
    // The ordered kind keeps the members as they were inserted, m0 to m71, where the plain one
    // would sort them by name.
    nlohmann::ordered_json node = nlohmann::ordered_json::object();
    constexpr int kMembers = 72;
    for (int i = 0; i < kMembers; ++i)
        node["m" + std::to_string(i)] = i;
    // With -1 no member is left out and there must be no error. The other values leave out the
    // first, the last and two neighbours in between, and just that one has to be named.
    for (int unread : {-1, 0, 63, 64, 71}) {
        SCOPED_TRACE(unread);
        // No Big.json is written: the name serves as the start of the error message, and the
        // members come from node.
        SceneBuild build(tw.world(), tw.world().config().assetDir, "Big.json");
        const ScenePath where("/x");
        ConfigReader r(node, where, build);
        for (int i = 0; i < kMembers; ++i) {
            int value = -1;
            if (i != unread) r("m" + std::to_string(i), value);
            EXPECT_EQ(value, i == unread ? -1 : i);
        }
        // Has to come after the reads, as it reports what nothing has asked for by then.
        r.CheckUnknown();
        if (unread < 0)
            EXPECT_FALSE(build.failed()) << build.error();
        else
            EXPECT_EQ(build.error(), "Big.json: /x/m" + std::to_string(unread) + ": unknown field");
    }
}

TEST_F(SceneFixture, CountsThatOnlyCostTimeAreClampedWithAWarningAndTheSceneLoads) {
    assets.Scene("Costly", R"({"objects": [{"name": "A", "size": [0, 0], "components": [
        {"type": "ParticleSystem", "count": 2147483647},
        {"type": "Text", "text": "hi", "fontSize": 90000}]}]})");
    TestWorld tw(Options());
    // Unlike a position out of range, a count or font size that is too large does not stop the
    // load: it is brought down to its limit and the log says so.
    ASSERT_TRUE(tw.LoadScene("Costly"));
    GameObject* a = tw.Find("/A");
    EXPECT_EQ(a->GetComponent<ParticleSystem>()->count, ParticleSystem::kMaxCount);
    EXPECT_EQ(a->GetComponent<Text>()->fontSize, Text::kMaxFontSize);
    EXPECT_TRUE(tw.log().Contains("Costly.json: /objects/0/components/0/count: clamped to 1000",
                                  LogLevel::Warning));
    EXPECT_TRUE(
        tw.log().Contains("/objects/0/components/1/fontSize: clamped to 400", LogLevel::Warning));
    EXPECT_FALSE(tw.log().Contains("400.0")) << "a float is written as the game reads it";
}

TEST_F(SceneFixture, MissingSceneIsLoggedAndTheCurrentSceneKeepsRunning) {
    assets.Scene("One", kTwoObjects);
    TestWorld tw(Options());
    ASSERT_TRUE(tw.LoadScene("One"));
    SceneManager::LoadScene("Nowhere");
    tw.Step();
    EXPECT_TRUE(tw.log().Contains("Scene 'Nowhere' could not be loaded", LogLevel::Error));
    // The failed switch must leave the running scene's objects in place, not just its name.
    EXPECT_NE(tw.Find("/Holder"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One");
}

TEST_F(SceneFixture, SynchronousLoadSwitchesAtEndOfFrameAndKeepsMarkedObjects) {
    // Declared before tw, so it is still there for whatever the kept probe writes while the world
    // goes down.
    std::vector<std::string> journal;
    assets.Scene("One", kTwoObjects);
    assets.Scene("Two", R"({"objects": [{"name": "Fresh", "components": [{"type": "Probe"}]}]})");
    TestWorld tw(Options());
    ASSERT_TRUE(tw.LoadScene("One"));
    GameObject* kept = tw.Create("Kept");
    kept->AddComponent<Probe>(&journal, "kept");
    SceneManager::DontDestroyOnLoad(kept);
    // A Ref goes empty when its object is destroyed, so it can still be asked after the switch,
    // when a plain pointer to Holder would be stale.
    Ref<GameObject> holder(tw.Find("/Holder"));
    tw.Step();
    SceneManager::LoadScene("Two");
    EXPECT_TRUE(holder);  // nothing changes before the end of the frame
    tw.Step();
    EXPECT_FALSE(holder);
    EXPECT_NE(tw.Find("/Kept"), nullptr);
    GameObject* fresh = tw.Find("/Fresh");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetComponent<Probe>()->updates, 0);  // starts in the next frame
    tw.Step();
    EXPECT_EQ(fresh->GetComponent<Probe>()->updates, 1);
    // Kept must be the very object from before the switch, not one destroyed and made again.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept.OnDestroy"), 0);
}

// A prepared scene is read and parsed off the frame, and the backend is given its texts (the
// names of its pictures among them); the switch builds what was read.
TEST_F(SceneFixture, APreparedSceneIsReadOffTheFrameAndTheBackendGivenItsTexts) {
    assets.Scene("One", kTwoObjects);
    assets.Scene("Two", R"({"objects": [{"name": "Fresh", "components": [
        {"type": "Image", "sprite": "bg_two"}]}]})");
    TestWorld tw(Options());
    ASSERT_TRUE(tw.LoadScene("One"));
    std::vector<std::string> texts;
    // The preparer gets the texts found in the scene and returns the jobs a switch has to wait
    // for; an empty list leaves nothing to wait for.
    tw.world().scenes().SetPreparer([&](const std::vector<std::string>& seen) {
        texts = seen;
        return std::vector<Background::JobId>{};
    });
    SceneManager::Prepare("Two");
    EXPECT_TRUE(tw.world().scenes().prepared("Two"));
    // Read once prepared: a change on disk afterwards is not what the switch builds.
    Background::Finish();
    // Were the switch to read the file again, it would fail on this text and One would stay
    // active.
    assets.Scene("Two", "not a scene file");
    tw.world().scenes().Prepare("One");  // one more, left unused
    // The preparer refers to texts, which is declared after tw and so is destroyed before it.
    // Taking it out here keeps the world from holding on to a local that is gone.
    tw.world().scenes().SetPreparer({});
    SceneManager::LoadScene("Two");
    tw.Step();
    EXPECT_EQ(tw.world().scenes().activeScene(), "Two");
    EXPECT_NE(tw.Find("/Fresh"), nullptr);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "bg_two"), texts.end());
    EXPECT_FALSE(tw.world().scenes().prepared("Two")) << "a preparation is used once";
}

// A scene read ahead has only its file read; its pictures are asked for once it is prepared,
// whether its file is in by then or not, and only once. The switch builds what was read.
TEST_F(SceneFixture, AReadAheadSceneGetsItsPicturesOnlyOnceItIsPrepared) {
    // Covers both orders: the file is in before Prepare is called, or Prepare comes while the
    // reading may still be under way and the pictures are asked for when it is done.
    for (const bool fileInFirst : {true, false}) {
        SCOPED_TRACE(fileInFirst);
        assets.Scene("One", kTwoObjects);
        assets.Scene("Two", R"({"objects": [{"name": "Fresh", "components": [
            {"type": "Image", "sprite": "bg_two"}]}]})");
        TestWorld tw(Options());
        ASSERT_TRUE(tw.LoadScene("One"));
        std::vector<std::vector<std::string>> asked;
        tw.world().scenes().SetPreparer([&](const std::vector<std::string>& seen) {
            asked.push_back(seen);
            return std::vector<Background::JobId>{};
        });
        SceneManager::ReadAhead("Two");
        if (fileInFirst) {
            Background::Finish();
            EXPECT_TRUE(asked.empty());
        }
        SceneManager::Prepare("Two");
        // Neither a second Prepare nor a ReadAhead after it may ask for the pictures again, so
        // asked must end up with one entry.
        SceneManager::Prepare("Two");
        SceneManager::ReadAhead("Two");
        Background::Finish();
        // An ASSERT, because the next line reads the first entry.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_NE(std::find(asked[0].begin(), asked[0].end(), "bg_two"), asked[0].end());
        assets.Scene("Two", "not a scene file");
        tw.world().scenes().SetPreparer({});
        SceneManager::LoadScene("Two");
        tw.Step();
        EXPECT_EQ(tw.world().scenes().activeScene(), "Two");
        EXPECT_NE(tw.Find("/Fresh"), nullptr);
    }
}

// A scene read ahead (the one a loading bar leads to) is looked through for its pictures
// before the loader has judged it: a file nesting as deep as its few megabytes allow comes to
// the loader's one message when it is switched to, and the scene before it plays on.
TEST_F(SceneFixture, AScenePreparedAheadThatNestsFarTooDeepIsRefusedAtTheSwitch) {
    assets.Scene("One", kTwoObjects);
    // A level takes 27 characters to open and 2 to close, so 120000 levels make a file of about
    // 3.5 million characters. A search for texts that recursed once per level could run out of
    // stack on it.
    assets.Scene("Deep", NestedObjects(120000));
    TestWorld tw(Options());
    ASSERT_TRUE(tw.LoadScene("One"));
    SceneManager::Prepare("Deep");
    // Lets the search through the file come to its end before the switch, so trouble there would
    // show apart from the loader's refusal.
    Background::Finish();
    SceneManager::LoadScene("Deep");
    tw.Step();
    EXPECT_TRUE(tw.log().Contains("objects nest deeper than 256 levels", LogLevel::Error));
    EXPECT_EQ(tw.world().scenes().activeScene(), "One");
}

// The switch comes at the end of the frame it was asked for, however long the preparation
// takes, and waits for what is left of it.
TEST_F(SceneFixture, ASwitchWaitsForWhatIsLeftOfItsPreparation) {
    assets.Scene("One", kTwoObjects);
    assets.Scene("Two", R"({"objects": [{"name": "Fresh"}]})");
    TestWorld tw(Options());
    ASSERT_TRUE(tw.LoadScene("One"));
    // Shared with the job, which holds a share of its own, so the flag stays valid for as long as
    // the job may write to it.
    auto decoded = std::make_shared<std::atomic<bool>>(false);
    tw.world().scenes().SetPreparer([decoded](const std::vector<std::string>&) {
        // The sleep makes it all but certain that the job is unfinished when the switch is asked
        // for, so the Step below has something to wait for.
        return std::vector<Background::JobId>{Background::Post(Lane::Pictures, [decoded] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            *decoded = true;
        })};
    });
    SceneManager::Prepare("Two");
    SceneManager::LoadScene("Two");
    tw.Step();
    EXPECT_EQ(tw.world().scenes().activeScene(), "Two") << "at the end of the frame, as ever";
    EXPECT_TRUE(*decoded) << "the new scene's first frame finds its pictures ready";
    tw.world().scenes().SetPreparer({});
}

// Starts an asynchronous load and notes its progress once a frame until it is done. It has to sit
// on an object marked with DontDestroyOnLoad: a routine of the old scene ends with that scene, and
// done would stay false.
class Loader : public Component {
  public:
    std::vector<float> seen;
    bool done = false;
    Routine Load(std::string name) {
        AsyncLoad op = SceneManager::LoadSceneAsync(name);
        while (!op.isDone()) {
            // Read before the wait, so the first entry is the progress right after the load was
            // asked for.
            seen.push_back(op.progress());
            co_await NextFrame();
        }
        done = true;
    }
};

// Does not end by itself, so the count of running routines can drop only because something else
// ended one.
class Forever : public Component {
  public:
    int ticks = 0;
    Routine Tick() {
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    }
};

TEST_F(SceneFixture, RoutinesOfASceneEndWithItButAKeptObjectsGoOn) {
    assets.Scene("One", kTwoObjects);
    assets.Scene("Two", R"({"objects": [{"name": "Fresh"}]})");
    TestWorld tw(Options());
    ASSERT_TRUE(tw.LoadScene("One"));
    auto* inScene = tw.Find("/Holder")->AddComponent<Forever>();
    GameObject* keeper = tw.Create("Keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    // Same component and same routine as the one on Holder, so the difference after the switch
    // comes from the mark on its object alone.
    auto* kept = keeper->AddComponent<Forever>();
    inScene->StartCoroutine(inScene->Tick());
    kept->StartCoroutine(kept->Tick());
    tw.Step(2);
    EXPECT_EQ(tw.world().routines().count(), 2u);
    SceneManager::LoadScene("Two");
    tw.Step();
    EXPECT_EQ(tw.world().routines().count(), 1u);
    // Taken after the switch, so the three steps that follow can be counted exactly.
    const int before = kept->ticks;
    tw.Step(3);
    EXPECT_EQ(kept->ticks, before + 3);
}

// In live play an asynchronous load waits at 0.9 for its scene's pictures instead of making
// the switch's frame read them; a run that must play out the same every time switches at its
// fixed frame whatever the workers do.
TEST_F(SceneFixture, AnAsynchronousLoadHoldsForItsPreparationOnlyInLivePlay) {
    assets.Scene("One", kTwoObjects);
    assets.Scene("Two", R"({"objects": [{"name": "Fresh"}]})");
    for (const bool pinned : {false, true}) {
        SCOPED_TRACE(pinned ? "pinned clock" : "live play");
        TestWorld tw(Options());
        // Pinning the clock marks a run that must repeat exactly; the live round leaves it as it
        // is.
        if (pinned) Clock::Pin();
        ASSERT_TRUE(tw.LoadScene("One"));
        // Shared by the test, the waiting job and, in the pinned round, the thread that lets the
        // job go, so none of them depends on how long another one lives.
        auto release = std::make_shared<std::atomic<bool>>(false);
        tw.world().scenes().SetPreparer([release](const std::vector<std::string>&) {
            return std::vector<Background::JobId>{Background::Post(Lane::Pictures, [release] {
                // The job normally ends when release is set. The limit of a minute makes a failed
                // test come to an end instead of hanging on a worker that waits for good.
                const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                while (!*release && std::chrono::steady_clock::now() < giveUp)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            })};
        });
        GameObject* keeper = tw.Create("Keeper");
        SceneManager::DontDestroyOnLoad(keeper);
        auto* loader = keeper->AddComponent<Loader>();
        loader->StartCoroutine(loader->Load("Two"));
        if (pinned) {
            // The switch frame waits for the preparation, so it is let go meanwhile.
            std::thread letGo([release] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                *release = true;
            });
            // The Step that switches blocks until the job ends, so this thread could not set
            // release itself. The helper does so after 20 ms, while the steps run.
            tw.Step(5);
            letGo.join();
            EXPECT_TRUE(loader->done) << "the same frame as without a preparation";
        } else {
            // Twice as many frames as the pinned round gets, and the load must still be waiting.
            tw.Step(10);
            EXPECT_FALSE(loader->done) << "held while the pictures are read";
            EXPECT_FLOAT_EQ(loader->seen.back(), 0.9f);
            *release = true;
            // How many frames pass until the finished job is noticed depends on the workers, so
            // the loop is bounded by time and not by a number of steps.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!loader->done && std::chrono::steady_clock::now() < giveUp)
                tw.Step();
            EXPECT_TRUE(loader->done);
        }
        EXPECT_NE(tw.Find("/Fresh"), nullptr);
        tw.world().scenes().SetPreparer({});
        // Pin and Unpin act on the Clock as a whole and not on tw, so a pinned clock would carry
        // over into whatever runs next.
        Clock::Unpin();
    }
}

TEST_F(SceneFixture, AsynchronousLoadReportsProgressThenSwitchesAndIsDone) {
    assets.Scene("One", kTwoObjects);
    assets.Scene("Two", R"({"objects": [{"name": "Fresh"}]})");
    TestWorld tw(Options());
    ASSERT_TRUE(tw.LoadScene("One"));
    GameObject* keeper = tw.Create("Keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    auto* loader = keeper->AddComponent<Loader>();
    loader->StartCoroutine(loader->Load("Two"));
    // Ends as soon as the load is done. The limit of ten frames turns a load that gets stuck into
    // a failed check below.
    for (int i = 0; i < 10 && !loader->done; ++i)
        tw.Step();
    ASSERT_TRUE(loader->done);
    // Makes sure there is a first entry to read and that the comparison of neighbours below has
    // something to compare.
    ASSERT_GE(loader->seen.size(), 3u);
    EXPECT_FLOAT_EQ(loader->seen.front(), 0.0f);
    for (std::size_t i = 1; i < loader->seen.size(); ++i) {
        EXPECT_GE(loader->seen[i], loader->seen[i - 1]);
        // While the load is not done its progress stays at 0.9 or below, so a bar that waits for 1
        // from these readings would wait in vain; isDone tells the end. The 1e-6 allows for float
        // rounding.
        EXPECT_LE(loader->seen[i], 0.9f + 1e-6f);
    }
    EXPECT_NE(tw.Find("/Fresh"), nullptr);
    EXPECT_EQ(tw.Find("/Holder"), nullptr);
}

TEST_F(SceneFixture, SceneButtonsCallRegisteredOperationsAndShowObjects) {
    std::vector<std::string> journal;
    // The button's two entries cover both kinds of target: a registered method of a component with
    // a number as its argument, and SetActive of the object itself with a boolean.
    assets.Scene("Buttons", R"({"objects": [
      {"name": "Target", "components": [{"type": "Probe"}]},
      {"name": "Hidden", "active": false},
      {"name": "Btn", "position": [100, 100], "size": [80, 80], "components": [
        {"type": "Image", "raycastTarget": true},
        {"type": "Button", "onClick": [
          {"target": "/Target", "component": "Probe", "method": "PokeWith", "arg": 3},
          {"target": "/Hidden", "component": "GameObject", "method": "SetActive", "arg": true}]}]}
    ]})");
    TestWorld tw(Options());
    ASSERT_TRUE(tw.LoadScene("Buttons"));
    tw.Step();
    auto* button = tw.Find("/Btn")->GetComponent<Button>();
    int runtime = 0;
    // A listener added from code has to be called along with the entries from the file, not in
    // place of them.
    button->AddListener([&] { ++runtime; });
    tw.Tap({100, 100});
    EXPECT_EQ(button->clickCount(), 1);
    EXPECT_EQ(runtime, 1);
    // Hidden is inactive in the file, so finding it active shows that the second entry ran.
    EXPECT_TRUE(tw.Find("/Hidden")->activeSelf());
    // The button is 80 wide and high around 100,100 and so spans 60 to 140 on both axes.
    tw.Tap({300, 300});  // outside
    EXPECT_EQ(button->clickCount(), 1);
}

TEST_F(SceneFixture, PrefabInstancesAreIndependentCopies) {
    // The target ./ is resolved from the root of the copy, so the probe on Close points back at
    // the Panel it belongs to.
    assets.Prefab("Panel", R"({"name": "Panel", "children": [{"name": "Close",
        "components": [{"type": "Probe", "target": "./"}]}]})");
    assets.Scene("Uses", R"({"objects": []})");
    TestWorld tw(Options());
    SceneBuild build(tw.world(), tw.world().config().assetDir, "test");
    // The second argument is the place that messages name; the prefab is read from the world's
    // asset directory.
    Prefab p = build.LoadPrefabFile("Panel", "/x");
    ASSERT_FALSE(build.failed()) << build.error();
    GameObject* a = Instantiate(p);
    GameObject* b = Instantiate(p);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // References are resolved within each copy. If they were settled once for the template, both
    // probes would point at the same object.
    EXPECT_EQ(a->Find("Close")->GetComponent<Probe>()->target.get(), a);
    EXPECT_EQ(b->Find("Close")->GetComponent<Probe>()->target.get(), b);
}

// A component that copies templates once it starts, as the daily window makes its day cells:
// one template of its own and one in each of a list of records.
struct Copier : Component {
    // One record of the list. Its own visit names its field, so an entry reads as {"enemy":
    // "Ring"}, and {} leaves the template unset.
    struct Wave {
        Prefab enemy;
        template <class V>
        void visit(V& v) {
            v("enemy", enemy);
        }
    };
    Prefab cell;
    std::vector<Wave> waves;
    // Names the fields as the file writes them; a key in the file that is not named here counts as
    // an unknown field.
    template <class V>
    void visit(V& v) {
        v("cell", cell);
        v("waves", waves);
    }
    // Makes the copies as children of its own object and skips templates the file left unset. A
    // copy that holds a Copier does the same when it starts, which is how a template naming itself
    // would go on without end.
    void Start() override {
        if (cell) Instantiate(cell, &gameObject());
        for (const Wave& wave : waves)
            if (wave.enemy) Instantiate(wave.enemy, &gameObject());
    }
};

// A template that leads back to its own file would make a copy inside every copy, without
// end: the scene that holds it is refused when it is built, naming the way round.
TEST_F(SceneFixture, ATemplateThatLeadsBackToItsOwnFileIsRefused) {
    ComponentRegistry::Register<Copier>("Copier");
    assets.Prefab("Cell",
                  R"({"name": "Cell", "components": [{"type": "Copier", "cell": "Cell"}]})");
    // Panel leads to Ring through the second entry of a list on a child object, and Ring leads
    // back to Panel. The empty first entry makes sure the search goes on past an unset template.
    assets.Prefab("Panel", R"({"name": "Panel", "children": [{"name": "Inner",
        "components": [{"type": "Copier", "waves": [{}, {"enemy": "Ring"}]}]}]})");
    assets.Prefab("Ring",
                  R"({"name": "Ring", "components": [{"type": "Copier", "cell": "Panel"}]})");
    assets.Prefab("Leaf", R"({"name": "Leaf", "components": [{"type": "Copier"}]})");
    // Names Leaf twice, side by side. That is no round, since Leaf itself names nothing, so it has
    // to load.
    assets.Prefab("Tree", R"({"name": "Tree", "components": [
        {"type": "Copier", "cell": "Leaf", "waves": [{"enemy": "Leaf"}]}]})");
    struct Case {
        const char* what;
        const char* copier;  ///< the Copier of the scene's one object
        const char* says;    ///< empty: the scene loads and copies what it names
    };
    const Case cases[] = {
        {"a file naming itself", R"("cell": "Cell")", "the prefab Cell names Cell again"},
        {"a round of two files through a list", R"("waves": [{"enemy": "Panel"}])",
         "the prefab Panel names Ring, which names Panel again"},
        {"an inline template naming such a file",
         R"("cell": {"name": "Inline", "components": [{"type": "Copier", "cell": "Cell"}]})",
         "the prefab Cell names Cell again"},
        {"the same file twice, without a round", R"("cell": "Tree")", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the case's fields into the Copier of a scene whose one object is Root.
        assets.Scene("Copies", std::string(R"({"objects": [{"name": "Root", "components": [)") +
                                   R"({"type": "Copier", )" + c.copier + "}]}]}");
        TestWorld tw(Options());
        const bool loaded = tw.LoadScene("Copies");
        // Gives the copies time to start and copy in their turn: Root makes Tree, and Tree makes
        // Leaf.
        tw.Step(3);
        if (*c.says == '\0') {
            EXPECT_TRUE(loaded);
            EXPECT_NE(tw.Find("/Root/Tree/Leaf"), nullptr);
            continue;
        }
        EXPECT_FALSE(loaded);
        // The message follows the names from the file where the round begins until that file comes
        // up again, so a round of two files names both.
        EXPECT_TRUE(tw.log().Contains(c.says, LogLevel::Error)) << c.says;
        EXPECT_TRUE(tw.log().Contains("Copies.json", LogLevel::Error));
    }
}

// A copy of a template whose reference finds nothing is not made, and the message names the
// place inside the template, wherever the template is written.
TEST_F(SceneFixture, ACopyWithABrokenReferenceNamesThePlaceInItsTemplate) {
    ComponentRegistry::Register<Copier>("Copier");
    // The second Probe on the child In looks for a child Nope of the template's root, which has
    // none: hence children/0 and components/1 in the expected message.
    const char* broken = R"({"name": "Cell", "children": [{"name": "In", "components": [
        {"type": "Probe"}, {"type": "Probe", "target": "./Nope"}]}]})";
    assets.Prefab("Cell", broken);
    // The same template twice, first by the name of its file, quotes included, and then written
    // out in the scene.
    for (const std::string& cell : {std::string(R"("Cell")"), std::string(broken)}) {
        SCOPED_TRACE(cell);
        assets.Scene("Copies", R"({"objects": [{"name": "Root", "components": [
            {"type": "Copier", "cell": )" +
                                   cell + "}]}]}");
        TestWorld tw(Options());
        // The scene itself loads, because a reference inside a template is looked up when a copy
        // is made. The failure comes in the next frame, when the Copier starts.
        ASSERT_TRUE(tw.LoadScene("Copies"));
        tw.Step();
        // Not even a part of the copy may be left under Root.
        EXPECT_EQ(tw.Find("/Root/Cell"), nullptr);
        EXPECT_TRUE(tw.log().Contains("/children/0/components/1/target: no object at ./Nope",
                                      LogLevel::Error));
    }
}

}  // namespace
}  // namespace henna
