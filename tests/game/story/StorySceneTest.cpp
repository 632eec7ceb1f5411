// The story scene frame, seen through the bride's and the groom's spa controllers built in
// code: the start sequence, leaving through the loading bar, the timed routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/media/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/ads/KelvaneSDK.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/ZNT_SaveLoad.h"
#include "game/story/BoySpa.h"
#include "game/story/GirlSpa.h"
#include "game/story/RegisterStory.h"
#include "tests/support/TempAssets.h"

namespace henna::game {
namespace {

using henna::testing::TempAssets;

// Pass dataDir when two worlds have to work on the same save file, one after the other.
TestWorldOptions WithAssets(const std::filesystem::path& assetDir,
                            const std::filesystem::path& dataDir = {}) {
    TestWorldOptions options;
    options.assetDir = assetDir;
    options.dataDir = dataDir;
    return options;
}

/// A bride's spa with only its frame objects, in a world whose next scene is an empty file.
struct FrameFixture : ::testing::Test {
    // The loads asked for by the tests need a scene file to find. With no objects in it, whatever
    // is there after a load was kept from before.
    FrameFixture() {
        assets.Scene("BoySpa", R"({"objects": []})");
        assets.Scene("Elsewhere", R"({"objects": []})");
    }

    // Works for either spa because both controllers give these fields the same names. The caller
    // must Step before using the result, and can change fields such as loadTime first.
    template <class Controller>
    Controller* Build() {
        // Everything created below hangs under this object, so keeping the root across the load
        // keeps the bar, panel and texts too.
        GameObject* root = tw.Create("Controller");
        // Kept across the load so a test can look at it after the bar has done its work.
        tw.world().DontDestroyOnLoad(root);
        bar = tw.Create("Bar", root)->AddComponent<Image>();
        panel = tw.Create("LoadingPanel", root);
        // Starts hidden so that a test can tell that Next() is what shows it.
        panel->SetActive(false);
        coins = tw.Create("Coins", root)->AddComponent<Text>();
        ding = tw.Create("Ding", root)->AddComponent<AudioSource>();
        blink = tw.Create("Blink", root);
        blink->SetActive(false);
        auto* c = root->AddComponent<Controller>();
        c->spaElements.fillBar = bar;
        c->spaElements.loadingPanel = panel;
        c->spaElements.totalCoins = coins;
        c->spaElements.eyeBlinks = blink;
        c->dingSFX = ding;
        // Also used for a BoySpa controller, which then loads a scene of its own name; the file is
        // empty, so no second controller appears.
        c->nextScene = Scenes::BoySpa;
        return c;
    }

    // Counts entries in the load history, so a scene loaded twice gives 2 and doesn't pass for a
    // single load.
    int Loads(const std::string& name) {
        const auto& h = tw.sceneLoads();
        return static_cast<int>(std::count(h.begin(), h.end(), name));
    }

    TempAssets assets;
    // Must stay below `assets`: members are initialised in declaration order and this one takes
    // the folder's path. Destruction runs the other way, so the world goes before its assets.
    TestWorld tw{WithAssets(assets.dir())};
    // The world owns the objects behind these pointers. They are null until Build() has run, and a
    // test that destroys one must not read it afterwards.
    Image* bar = nullptr;
    GameObject* panel = nullptr;
    Text* coins = nullptr;
    AudioSource* ding = nullptr;
    GameObject* blink = nullptr;
};

TEST_F(FrameFixture, BarIsFullAfterLoadTimeOfScaledTimeWhateverTheFrameRate) {
    struct Case {
        double frame;
        float timeScale;
    };
    const Case cases[] = {
        {1.0 / 30, 1.0f}, {1.0 / 60, 1.0f}, {1.0 / 144, 1.0f}, {1.0 / 60, 0.5f}, {0.37, 1.0f}};
    for (const Case& c : cases) {
        TempAssets a;
        a.Scene("BoySpa", R"({"objects": []})");
        // A new world for each case, so its load history starts empty and the loop below can wait
        // for the first entry.
        TestWorld w{WithAssets(a.dir())};
        GameObject* root = w.Create("Controller");
        // The bar image and the controller are read after the scene change, so they have to
        // survive it.
        w.world().DontDestroyOnLoad(root);
        auto* barImage = w.Create("Bar", root)->AddComponent<Image>();
        auto* spa = root->AddComponent<BoySpa>();
        spa->spaElements.fillBar = barImage;
        spa->nextScene = Scenes::BoySpa;
        spa->loadTime = 2.0f;
        w.Step();
        Time::SetTimeScale(c.timeScale);
        spa->Next();
        EXPECT_FLOAT_EQ(barImage->fillAmount, 0.0f);
        const double start = w.world().time().time;
        int frames = 0;
        // The frame limit ends the loop if the bar never fills. The finest case needs only about
        // 288 frames, 2 s at 144 a second.
        while (w.sceneLoads().empty() && frames < 10000) {
            // Calls Frame directly because each case sets its own frame length.
            w.world().Frame(c.frame);
            ++frames;
        }
        const double scaled = w.world().time().time - start;
        const double step = c.frame * c.timeScale;
        // The small tolerance allows for rounding in the summed frame times; beyond that, ending
        // early is an error.
        EXPECT_GE(scaled, 2.0 - 1e-4) << c.frame << " x" << c.timeScale;
        EXPECT_LT(scaled, 2.0 + step + 1e-4) << c.frame << " x" << c.timeScale;
        EXPECT_FLOAT_EQ(barImage->fillAmount, 1.0f);
        EXPECT_FALSE(spa->fillNow);
        // Thirty more frames after the load give a controller that is still filling the chance to
        // load again, which the count below would show.
        for (int i = 0; i < 30; ++i)
            w.world().Frame(c.frame);
        EXPECT_EQ(w.sceneLoads().size(), 1u) << "one load only";
        // The scale is set through a static call, not on this world, so it is put back before the
        // next case starts.
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(FrameFixture, PausedGameNeverFillsTheBar) {
    auto* spa = Build<GirlSpa>();
    tw.Step();
    spa->Next();
    Time::SetTimeScale(0.0f);
    // Six times the bride's 0.5 s loading time passes in unscaled frames, so a bar driven by real
    // time would have finished long ago.
    tw.StepSeconds(3.0);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.0f);
    EXPECT_EQ(Loads("BoySpa"), 0);
    Time::SetTimeScale(1.0f);
    // Just over the 0.5 s: the bar carries on once time runs again, without a second press.
    tw.StepSeconds(0.6);
    EXPECT_EQ(Loads("BoySpa"), 1);
}

TEST_F(FrameFixture, NextShowsThePanelAndPressedTwiceRestartsTheBarAndAsksForTwoInterstitials) {
    GameObject* adsObject = tw.Create("Ads");
    adsObject->AddComponent<KelvaneSDK>();
    auto* spa = Build<BoySpa>();
    tw.Step();
    ASSERT_TRUE(KelvaneSDK::instance);
    // Adds up both outcomes, so a request counts whether or not an advertisement was ready to be
    // shown.
    const auto interstitials = [&] {
        return tw.analytics().Count("iOS Admob Inerstital : Shown") +
               tw.analytics().Count("iOS Admob Inerstital : Not Shown");
    };
    const int before = interstitials();
    spa->Next();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(spa->fillNow);
    tw.StepSeconds(1.0);
    // One second of the two-second bar gives 1.0 / 2.0; the tolerance covers about two frames.
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
    spa->Next();
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.0f);
    EXPECT_EQ(interstitials() - before, 2);
    // Without the restart the bar would need only one more second after the second press, so no
    // load after 1.9 s shows that it began again. The load then has to come by 2.1 s.
    tw.StepSeconds(1.9);
    EXPECT_EQ(Loads("BoySpa"), 0) << "the bar restarted at 0";
    tw.StepSeconds(0.2);
    EXPECT_EQ(Loads("BoySpa"), 1);
}

TEST_F(FrameFixture, WithoutAdServiceTheSceneIsStillLeft) {
    auto* spa = Build<GirlSpa>();
    tw.Step();
    // Confirms that no ad component is registered, which is the situation under test; one left
    // behind by another test would make the rest meaningless.
    ASSERT_FALSE(KelvaneSDK::instance);
    spa->Next();
    tw.StepSeconds(0.6);  // the bride's spa fills in 0.5 s
    EXPECT_EQ(Loads("BoySpa"), 1);
}

TEST_F(FrameFixture, ZeroLoadTimeLeavesAtOnceInsteadOfNeverFilling) {
    auto* spa = Build<BoySpa>();
    // With no time to fill, a single frame after Next() has to be enough for the load.
    spa->loadTime = 0.0f;
    tw.Step();
    spa->Next();
    tw.Step();
    EXPECT_EQ(Loads("BoySpa"), 1);
}

TEST_F(FrameFixture, ALoadingBarNeverTakesLongerThanTwoSeconds) {
    auto* spa = Build<BoySpa>();
    spa->loadTime = 5.0f;  // a scene asking for a long wait
    tw.Step();
    spa->Next();
    // The two waits enclose the 2 s limit. At 2.1 s a bar that really took 5 s would be only 42 %
    // full, so a load by then shows that the limit applies.
    tw.StepSeconds(1.9);
    EXPECT_EQ(Loads("BoySpa"), 0);
    tw.StepSeconds(0.2);
    EXPECT_EQ(Loads("BoySpa"), 1);
}

TEST_F(FrameFixture, CoinDisplayShowsTheSavedBalanceAfterTheFirstStartRule) {
    // The path is shared by the two worlds below, which is how the second one finds what the first
    // one saved.
    const std::filesystem::path dataDir = tw.dataDir();
    {
        // An earlier run left 1234 coins in the save file.
        TestWorld earlier{WithAssets(assets.dir(), dataDir)};
        // Setting the field changes only the balance in memory; SaveProgress() writes it to the
        // file. The closing brace then destroys this world before the next one starts.
        SaveData::Instance().Coins = 1234;
        ASSERT_TRUE(ZNT_SaveLoad::SaveProgress());
    }
    TestWorld run{WithAssets(assets.dir(), dataDir)};
    GameObject* root = run.Create("Controller");
    auto* text = run.Create("Coins", root)->AddComponent<Text>();
    auto* spa = root->AddComponent<GirlSpa>();
    spa->spaElements.totalCoins = text;
    run.Step();
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_EQ(text->text, "1234");
}

TEST_F(FrameFixture, CoinDisplayShowsZeroOnAFirstStart) {
    Build<GirlSpa>();
    tw.Step();
    EXPECT_EQ(coins->text, "0");
}

TEST_F(FrameFixture, BridesSpaDingsAtStartAndGroomsSpaOnlyWithItsFirstTool) {
    auto* girl = Build<GirlSpa>();
    GameObject* tweezer = tw.Create("Tweezer");
    // Hidden before the first frame, so finding it active after Step() shows that the controller's
    // start revealed it.
    tweezer->SetActive(false);
    girl->spaElements.eyeTweezer = tweezer;
    tw.Step();
    EXPECT_EQ(ding->playCount(), 1);
    EXPECT_TRUE(tweezer->activeSelf()) << "the first tool is shown at once";

    TempAssets a;
    // The groom gets his own world, so the bride's ding and her controller play no part in his
    // counts.
    TestWorld w{WithAssets(a.dir())};
    GameObject* root = w.Create("Controller");
    auto* groomDing = w.Create("Ding", root)->AddComponent<AudioSource>();
    GameObject* plate = w.Create("LemonPlate");
    plate->SetActive(false);
    auto* boy = root->AddComponent<BoySpa>();
    boy->dingSFX = groomDing;
    boy->spaElements.spaLemonPlate = plate;
    w.Step();
    EXPECT_EQ(groomDing->playCount(), 0);
    // Together with the frame before it, 0.95 s stays short of the groom's 1 s delay; the further
    // 0.1 s passes it. Tool and ding must arrive in that same interval.
    w.StepSeconds(0.95);
    EXPECT_FALSE(plate->activeSelf());
    w.StepSeconds(0.1);
    EXPECT_TRUE(plate->activeSelf());
    EXPECT_EQ(groomDing->playCount(), 1);
}

// Covers showing, hiding and an object destroyed while the routine waits. In the last case there
// is nothing left to switch, but the ding still has to play.
TEST_F(FrameFixture, DisableOrEnableSetsTheStateAfterTheDelayAndAlwaysDings) {
    struct Case {
        float delay;
        bool isEnable;
        bool destroyDuringWait;
    };
    const Case cases[] = {{2.0f, true, false}, {1.0f, false, false}, {1.5f, true, true}};
    auto* spa = Build<GirlSpa>();
    tw.Step();
    for (const Case& c : cases) {
        GameObject* o = tw.Create("Object");
        // Starts in the opposite state, so the routine has to make a real change to pass.
        o->SetActive(!c.isEnable);
        // Unlike the raw pointer, this reference tests false once the object is destroyed, which
        // the check near the end relies on.
        Ref<GameObject> ref(o);
        const int dings = ding->playCount();
        spa->StartCoroutine(spa->DisableOrEnable(ref, c.delay, c.isEnable));
        tw.StepSeconds(c.delay - 0.05);
        if (c.destroyDuringWait) tw.world().Destroy(o);
        // Lets a requested destruction take effect. At 60 frames a second this adds about 0.017 s,
        // so a 2 s delay stands at about 1.967 s and has not run out.
        tw.Step();
        // After destruction `o` points to nothing valid, so it is read only in the other cases.
        if (!c.destroyDuringWait) {
            EXPECT_EQ(o->activeSelf(), !c.isEnable) << "not before the delay";
        }
        EXPECT_EQ(ding->playCount(), dings);
        tw.StepSeconds(0.1);
        if (c.destroyDuringWait) {
            EXPECT_FALSE(ref);
        } else {
            EXPECT_EQ(o->activeSelf(), c.isEnable);
        }
        EXPECT_EQ(ding->playCount(), dings + 1) << "the ding plays also when the object is gone";
    }
}

TEST_F(FrameFixture, EyeBlinkShowsTheOverlayFourTenthsOfEveryOnePointFourSeconds) {
    auto* spa = Build<GirlSpa>();
    tw.Step();
    spa->StartCoroutine(spa->EyeBlink());
    // Checked before any frame has run: the routine executes up to its first wait inside
    // StartCoroutine.
    EXPECT_TRUE(blink->activeSelf()) << "the blink starts with the overlay shown";
    int shownFrames = 0;
    // Whole cycles keep the share independent of where counting stops. Of the 84 frames in a cycle
    // 24 should show the overlay, so 96 of 336; the tolerance of 0.02 allows about six frames
    // either way.
    const int frames = 4 * 84;  // four cycles of 1.4 s at 60 frames a second
    for (int i = 0; i < frames; ++i) {
        tw.Step();
        if (blink->activeSelf()) ++shownFrames;
    }
    EXPECT_NEAR(static_cast<double>(shownFrames) / frames, 0.4 / 1.4, 0.02);

    // Destroyed while the routine is still running, which then has to cope with its overlay
    // vanishing between two waits.
    tw.world().Destroy(blink);
    tw.StepSeconds(3.0);  // the routine ends on its own once the overlay is gone
    EXPECT_EQ(Loads("BoySpa"), 0);
}

TEST_F(FrameFixture, TaskEffectPlaysTheEffectsAndPaysOnlyWhenAsked) {
    auto* spa = Build<GirlSpa>();
    auto* task = tw.Create("Task")->AddComponent<AudioSource>();
    auto* particles = tw.Create("Particles")->AddComponent<ParticleSystem>();
    auto* adder = tw.Create("Adder")->AddComponent<CoinsAdder>();
    spa->taskSFX = task;
    spa->taskParticles = particles;
    spa->coinsAdder = adder;
    tw.Step();
    // First without pay: sound and particles must play, but the adder stays untouched.
    spa->TaskEffect(false);
    EXPECT_EQ(task->playCount(), 1);
    EXPECT_EQ(particles->playCount(), 1);
    EXPECT_FALSE(adder->addNow);
    spa->TaskEffect(true);
    // The bride's bonus per task. Both fields are read straight after the call, with no frame in
    // between in which the adder could act on them.
    EXPECT_EQ(adder->addCoins, 300);
    EXPECT_TRUE(adder->addNow);
}

TEST_F(FrameFixture, LoadSceneRoutineWaitsLoadTimeThenLoadsTheSceneItsRowSays) {
    // The bride's spa loads at once at the end of the frame; the groom's asynchronously.
    auto* girl = Build<GirlSpa>();
    // Replaces the bride's shorter loading time, so both halves of the test wait one second.
    girl->loadTime = 1.0f;
    tw.Step();
    girl->StartCoroutine(girl->LoadScene());
    // The waits enclose the 1 s delay: nothing at 0.95 s, loaded by 1.05 s.
    tw.StepSeconds(0.95);
    EXPECT_EQ(Loads("BoySpa"), 0);
    tw.StepSeconds(0.1);
    EXPECT_EQ(Loads("BoySpa"), 1);

    TempAssets a;
    a.Scene("GirlMehndi", R"({"objects": []})");
    TestWorld w{WithAssets(a.dir())};
    GameObject* root = w.Create("Controller");
    auto* boy = root->AddComponent<BoySpa>();
    boy->loadTime = 1.0f;
    boy->nextScene = Scenes::GirlMehndi;
    w.Step();
    boy->StartCoroutine(boy->LoadNextScene());
    // The 1 s wait is over here, but the load has only been started and is not in the history yet.
    // The second wait gives it ample time to finish.
    w.StepSeconds(1.02);
    EXPECT_TRUE(w.sceneLoads().empty()) << "an asynchronous load takes a few frames";
    w.StepSeconds(1.0);
    ASSERT_EQ(w.sceneLoads().size(), 1u);
    EXPECT_EQ(w.sceneLoads().back(), "GirlMehndi");
}

// ---- the scene instance registry --------------------------------------------------------

TEST(SceneInstanceRegistry, SecondControllerInOneSceneIsDestroyedWithItsObject) {
    TempAssets assets;
    // Two objects with the same controller type compete for one registry slot; the first in the
    // file has to win.
    assets.Scene("Twice", R"({"objects": [
        {"name": "First", "components": [{"type": "GirlSpa"}]},
        {"name": "Second", "components": [{"type": "GirlSpa"}]}]})");
    assets.Scene("Groom", R"({"objects": [{"name": "Spa", "components": [{"type": "BoySpa"}]}]})");
    RegisterStoryComponents();
    TestWorld tw{WithAssets(assets.dir())};
    ASSERT_TRUE(tw.LoadScene("Twice"));
    // The duplicate's removal is checked after a frame, once its destruction has taken effect.
    tw.Step();
    EXPECT_EQ(tw.Find("/Second"), nullptr);
    ASSERT_NE(GirlSpa::Instance(), nullptr);
    // Compares the owning object, because a non-null instance alone could also be the second
    // controller's.
    EXPECT_EQ(&GirlSpa::Instance()->gameObject(), tw.Find("/First"));

    // Another scene: the bride's spa is gone, the groom's is registered.
    ASSERT_TRUE(tw.LoadScene("Groom"));
    tw.Step();
    // The entry must be cleared along with its scene, or Instance() would hand out a controller
    // that no longer exists.
    EXPECT_EQ(GirlSpa::Instance(), nullptr);
    EXPECT_NE(BoySpa::Instance(), nullptr);

    // The next visit registers its new controller.
    ASSERT_TRUE(tw.LoadScene("Twice"));
    tw.Step();
    // An entry left over from the first visit would make the new controller look like a duplicate
    // and cost it its object, so returning to a scene is tested as well.
    ASSERT_NE(GirlSpa::Instance(), nullptr);
    EXPECT_EQ(&GirlSpa::Instance()->gameObject(), tw.Find("/First"));
}

}  // namespace
}  // namespace henna::game
