/*
 * Plays the consent scene the way a player meets it and checks which answers survive a restart.
 * ConsentTest owns a data folder for one test, and each ConsentRun builds a world on it and loads
 * the scene. The first world is closed in a block of its own before the second opens, so the
 * second knows only what was stored. A last test, apart from these, checks that a GameLinks
 * component opens the address it is given.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/services/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGame.h"
#include "game/ads/ZNT_ConsentScript.h"

namespace henna::game {
namespace {

// One run of the game on a data folder that outlives it (so a second run is a restart).
struct ConsentRun {
    explicit ConsentRun(const std::filesystem::path& data) : tw(Options(data)) {
        RegisterGameComponents();
        EXPECT_TRUE(tw.LoadScene("Consent"));
        // The scene decides in its first frame whether to ask or to go on, so the tests can look
        // right after construction.
        tw.Step();
    }
    static TestWorldOptions Options(const std::filesystem::path& data) {
        TestWorldOptions o;
        o.dataDir = data;
        return o;
    }
    bool DialogShown() {
        GameObject* d = tw.Find("/Canvas/Dialog");
        // A missing dialog counts as not shown, which is the case once the splash screen has
        // replaced the scene.
        return d && d->activeInHierarchy();
    }
    void Press(const char* button) {
        GameObject* o = tw.Find(std::string("/Canvas/Dialog/") + button);
        tw.WaitUntilTappable(o);  // the answers pop in
        tw.TapObject(o);
        tw.Step();
    }
    TestWorld tw;
};

struct ConsentTest : ::testing::Test {
    // Process id and test name keep test processes running side by side out of each other's data.
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("henna-consent-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ~ConsentTest() override { std::filesystem::remove_all(data); }
};

TEST_F(ConsentTest, FreshInstallAsksAndYesIsRememberedAcrossARestart) {
    {
        ConsentRun first(data);
        EXPECT_TRUE(first.DialogShown());
        // Zero is stored as soon as the question is up, before an answer. The default of -1 tells
        // a stored zero from a missing value.
        EXPECT_EQ(Prefs::GetInt("IsFirstTime", -1), 0);
        first.Press("Yes");
        EXPECT_FALSE(first.DialogShown());
        EXPECT_EQ(first.tw.world().scenes().activeScene(), "MySplashScreen");
    }
    ConsentRun second(data);
    EXPECT_FALSE(second.DialogShown());
    EXPECT_EQ(second.tw.world().scenes().activeScene(), "MySplashScreen");
}

TEST_F(ConsentTest, NoGoesOnButAsksAgainNextTime) {
    {
        ConsentRun first(data);
        first.Press("No");
        EXPECT_EQ(first.tw.world().scenes().activeScene(), "MySplashScreen");
    }
    ConsentRun second(data);
    EXPECT_TRUE(second.DialogShown());
}

TEST_F(ConsentTest, AnyStoredValueButZeroCountsAsAgreed) {
    {
        // Prefs belong to the data folder of a living world, so the value is set and saved before
        // this one closes.
        TestWorld tw(ConsentRun::Options(data));
        // Neither 0 nor 1, so a test for exactly 1 would ask again and fail here.
        Prefs::SetInt("IsFirstTime", 5);
        Prefs::Save();
    }
    ConsentRun run(data);
    EXPECT_FALSE(run.DialogShown());
    EXPECT_EQ(run.tw.world().scenes().activeScene(), "MySplashScreen");
}

TEST(GameLinks, OpensItsAddress) {
    TestWorld tw;
    auto* link = tw.Create("Link")->AddComponent<GameLinks>();
    link->gameLink = "https://example.org/henna";
    link->OpenLink();
    ASSERT_EQ(tw.urls().opened().size(), 1u);
    EXPECT_EQ(tw.urls().opened()[0], "https://example.org/henna");
}

}  // namespace
}  // namespace henna::game
