/*
 * Checks a promotion that rotates through a list of games, from the text of the list up to the tap
 * that opens a store page. The first tests hand text straight to the list reader and the id check.
 * The scene tests write lists and icons to a throwaway folder, call Start to build a world around
 * one promotion, then step time and watch the name, icon and opened links. A list has to be on
 * disk before Start, because a run reads it once and shares it between its promotions. The last
 * two tests use the game's own assets instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/Files.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "game/RegisterGame.h"
#include "game/promo/PromoList.h"
#include "game/promo/ZNT_CrossPromotion.h"
#include "tests/support/DailyRewardWindow.h"
#include "tests/support/TempAssets.h"

namespace henna::game {
namespace {

// The name and id go in unescaped, so markup in them would become part of the list.
std::string Game(const std::string& name, const std::string& bundleid) {
    return "<game><name>" + name + "</name><bundleid>" + bundleid +
           "</bundleid><appid>x</appid></game>";
}

// Keeps the list's order, so comparing the result checks which games were kept and also their
// sequence.
std::vector<std::string> Names(const PromoListResult& list) {
    std::vector<std::string> names;
    for (const PromoEntry& g : list.games)
        names.push_back(g.name);
    return names;
}

// Single dots between parts pass, but an empty id, a double dot, a slash of either kind, a percent
// sign, a non-ASCII letter or trailing white space fails. The id becomes part of an icon path and
// of a store link, so the check accepts few characters and does not trim.
TEST(PromoList, BundleIdsArePlainStoreIdentifiersOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"com.studio.game", true},
        {"Game_2-b", true},
        {"a", true},
        {"", false},
        {"..", false},
        {"../icons", false},
        {"com..game", false},
        {"a/b", false},
        {"a\\b", false},
        {"/etc/passwd", false},
        {"com.game ", false},
        {"com.g\xc3\xa4me", false},
        {"%2e%2e", false},
        {"com.game\n", false},
    };
    for (auto [id, safe] : cases)
        EXPECT_EQ(IsSafeBundleId(id), safe) << '"' << id << '"';
}

// The text has two top-level elements, and the game in the first one, "Old", must not appear. The
// first entry of the second covers the untidy cases: text split by a nested tag is joined to
// "Bangle Bazaar", white space around the name and id is dropped, and the unknown "extra" element
// is passed over without a warning.
TEST(PromoList, ReadsTheGamesOfTheLastTopLevelElementInOrder) {
    const PromoListResult list = ParsePromoList(
        "<?xml version=\"1.0\"?><!-- first --><old>" + Game("Old", "com.old") +
        "</old>\n"
        "<games>\n  <!-- a note -->\n  <game>\n    <name> Bangle <b>Bazaar</b> </name>\n"
        "    <bundleid>\n      com.a.one\n    </bundleid><appid>7</appid><extra>no</extra>\n"
        "  </game>" +
        Game("Two", "com.a.two") + Game("Three", "com.a.three") +
        "</games><!-- trailing comment -->");
    ASSERT_TRUE(list.parsed) << list.error;
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Bangle Bazaar", "Two", "Three"}));
    EXPECT_EQ(list.games[0].bundleid, "com.a.one");
    EXPECT_EQ(list.games[0].appid, "7");
    EXPECT_TRUE(list.warnings.empty());
}

// Of five entries, the second and third have paths for ids and the fourth has no id at all, which
// leaves two games and three warnings. Warnings count entries from one, so the first of them
// speaks of "game 2".
TEST(PromoList, SkipsEveryEntryWhoseIdCouldLeaveTheIconFolderAndKeepsTheRest) {
    const PromoListResult list =
        ParsePromoList("<games>" + Game("Good", "com.good") + Game("Up", "../../secret") +
                       Game("Deep", "com.x/../../y") + "<game><name>None</name></game>" +
                       Game("Also good", "com.good.two") + "</games>");
    ASSERT_TRUE(list.parsed);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Good", "Also good"}));
    ASSERT_EQ(list.warnings.size(), 3u);
    EXPECT_NE(list.warnings[0].find("game 2"), std::string::npos) << list.warnings[0];
}

// A failed read has to give an error text and no games, even where an entry had already been
// opened. A text holding nothing but a comment fails too, as it has no element to read.
TEST(PromoList, BrokenTextIsReportedNotParsed) {
    const char* cases[] = {
        "", "   ", "<games><game>", "not xml at all", "<!-- only -->", "<a></b>", "\xff\xfe<\x00g"};
    for (const char* text : cases) {
        const PromoListResult list = ParsePromoList(text);
        EXPECT_FALSE(list.parsed) << text;
        EXPECT_FALSE(list.error.empty()) << text;
        EXPECT_TRUE(list.games.empty()) << text;
    }
}

// A promotion scene on a throwaway assets folder: one banner driven by ZNT_CrossPromotion.
struct PromoScene : ::testing::Test {
    PromoScene() { RegisterGameComponents(); }

    // The developer's name is the file name, so it must match the one given to Start.
    void List(const std::string& developer, const std::string& games) {
        assets.Write("CrossPromotion/Developers/" + developer + ".xml",
                     "<?xml version=\"1.0\"?>\n<games>" + games + "</games>\n");
    }
    void Icon(const std::string& developer, const std::string& bundleid) {
        assets.Write("CrossPromotion/Icons/" + developer + "/" + bundleid + ".svg", "<svg/>");
    }
    // Starts a world on the folder with one promotion of the given look.
    void Start(const std::string& developer = "HennaGames", const char* type = "Banner",
               bool enabled = true) {
        // "/Promo" is at once the button, the promotion's own object and its PromotionPanel, so
        // hiding the panel also takes away what a tap would hit. The RepeatRate of 2 is what the
        // two-second steps in the tests rely on. No name text is set for the frame look.
        assets.Scene("Promo", std::string(R"({"objects": [{"name": "Promo", "components": [
            {"type": "Image", "raycastTarget": true},
            {"type": "Button", "onClick": [{"target": "/Promo", "component": "ZNT_CrossPromotion",
                                            "method": "OpenPromoGame"}]},
            {"type": "ZNT_CrossPromotion", "EnabePromotion": )") +
                                  (enabled ? "true" : "false") + R"(,
             "Developr": ")" + developer +
                                  R"(", "PromoType": ")" + type +
                                  R"(", "RepeatRate": 2,
             "PromotionPanel": "/Promo", "BannerPanel": "/Promo/Banner",
             "FramePanel": "/Promo/Frame", "Icon_banner": "/Promo/Banner/Icon",
             "Icon_frame": "/Promo/Frame/Icon", "Name_banner": "/Promo/Banner/Name"}],
          "children": [
            {"name": "Banner", "children": [{"name": "Icon", "components": [{"type": "Image"}]},
                                            {"name": "Name", "components": [{"type": "Text"}]}]},
            {"name": "Frame", "children": [{"name": "Icon", "components": [{"type": "Image"}]}]}
          ]}]})");
        TestWorldOptions options;
        options.assetDir = assets.dir();
        tw = std::make_unique<TestWorld>(options);
        // A failed assertion here leaves Start but not the test that called it.
        ASSERT_TRUE(tw->LoadScene("Promo"));
        // The tests look at the panels right after Start, so the promotion gets a frame to set
        // them up first.
        tw->Step();
    }
    // Looked up afresh on each call, since a new Start replaces the world and everything in it.
    ZNT_CrossPromotion* promo() { return tw->Find("/Promo")->GetComponent<ZNT_CrossPromotion>(); }
    std::string Name() { return tw->Find("/Promo/Banner/Name")->GetComponent<Text>()->text; }
    bool Shown(const char* path) { return tw->Find(path)->activeInHierarchy(); }

    // Declared before the world so that it is destroyed after it: the folder is there for as long
    // as the world is.
    testing::TempAssets assets;
    std::unique_ptr<TestWorld> tw;
};

TEST_F(PromoScene, ABannerShowsTheFirstGameAfterOneSecondThenCyclesAtTheRepeatRate) {
    List("HennaGames",
         Game("One", "com.a.one") + Game("Two", "com.a.two") + Game("Three", "com.a.three"));
    Start();
    EXPECT_TRUE(Shown("/Promo/Banner"));
    EXPECT_FALSE(Shown("/Promo/Frame"));
    tw->StepSeconds(0.9);
    EXPECT_EQ(Name(), "");
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        // The looks fall at about 1.1, 3.1, 5.1, 7.1 and 9.1 seconds, each just after a change at
        // 1, 3, 5, 7 and 9. The fourth shows "One" again because the list of three has wrapped
        // round.
        tw->StepSeconds(i == 0 ? 0.2 : 2.0);
        seen.push_back(Name());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"One", "Two", "Three", "One", "Two"}));
    // Half-way between two changes nothing moves.
    tw->StepSeconds(1.0);
    EXPECT_EQ(Name(), "Two");
}

TEST_F(PromoScene, PressingOpensTheShownGamesStorePageAndNothingBeforeAGameShows) {
    List("HennaGames", Game("One", "com.a.one") + Game("Two", "com.a.two"));
    Start();
    // No game has been chosen in the first second, so this tap must open nothing, not a link
    // without an id.
    tw->TapObject(tw->Find("/Promo"));
    EXPECT_TRUE(tw->urls().opened().empty());
    tw->StepSeconds(1.0);
    tw->TapObject(tw->Find("/Promo"));
    tw->StepSeconds(2.0);
    tw->TapObject(tw->Find("/Promo"));
    EXPECT_EQ(tw->urls().opened(), (std::vector<std::string>{
                                       "https://play.google.com/store/apps/details?id=com.a.one",
                                       "https://play.google.com/store/apps/details?id=com.a.two"}));
}

TEST_F(PromoScene, AnEntryWithAPathInItsBundleIdIsSkippedWithAWarning) {
    List("HennaGames", Game("Evil", "../../../../tmp/x") + Game("One", "com.a.one"));
    Start();
    tw->StepSeconds(1.1);
    EXPECT_EQ(Name(), "One");
    EXPECT_TRUE(tw->log().Contains("game 1 skipped", LogLevel::Warning));
    // The refused entry is gone from the shared list itself, so it takes no turn in the rotation.
    ASSERT_EQ(ZNT_CrossPromotion::PromoGames().size(), 1u);
}

TEST_F(PromoScene, AFrameShowsOnlyTheIconAndAGameWithoutAnIconShowsNone) {
    List("HennaGames", Game("One", "com.a.one") + Game("Two", "com.a.two"));
    Icon("HennaGames", "com.a.one");
    Start("HennaGames", "Frame");
    EXPECT_TRUE(Shown("/Promo/Frame"));
    EXPECT_FALSE(Shown("/Promo/Banner"));
    Image* icon = tw->Find("/Promo/Frame/Icon")->GetComponent<Image>();
    tw->StepSeconds(1.1);
    // The sprite's name is the icon's path below the assets folder without its ".svg" ending.
    EXPECT_EQ(icon->sprite.name, "CrossPromotion/Icons/HennaGames/com.a.one");
    EXPECT_FLOAT_EQ(icon->color.a, 1.0f);
    EXPECT_EQ(promo()->promoName(), "One");
    tw->StepSeconds(2.0);
    // The second game has no icon file. The first game's icon must not stay under it, and a zero
    // alpha keeps the empty image from being drawn.
    EXPECT_TRUE(icon->sprite.empty());
    EXPECT_FLOAT_EQ(icon->color.a, 0.0f);
    EXPECT_EQ(promo()->promoLink(), "https://play.google.com/store/apps/details?id=com.a.two");
}

TEST_F(PromoScene, SwitchedOffItIsHiddenAndNeverRotates) {
    List("HennaGames", Game("One", "com.a.one"));
    Start("HennaGames", "Banner", false);
    EXPECT_FALSE(Shown("/Promo"));
    // Three seconds cover both the first showing at one second and the change that would follow at
    // three.
    tw->StepSeconds(3.0);
    EXPECT_EQ(Name(), "");
    EXPECT_EQ(promo()->promoLink(), "");
}

// The null case stands for a missing file. The empty list is sound text without games, and the
// last two are cut off; all four must end the same way.
TEST_F(PromoScene, AMissingEmptyOrBrokenListHidesThePromotionWithOneWarning) {
    const char* lists[] = {nullptr, "<games></games>", "<games><game>", "<games>"};
    for (const char* text : lists) {
        SCOPED_TRACE(text ? text : "(no file)");
        // Removing a file that is not there is no error, so the first pass may do this too.
        std::filesystem::remove(assets.dir() / "CrossPromotion/Developers/HennaGames.xml");
        if (text) assets.Write("CrossPromotion/Developers/HennaGames.xml", text);
        Start();
        EXPECT_FALSE(Shown("/Promo"));
        EXPECT_EQ(tw->log().Count("Cross-promotion hidden"), 1);
        // A second scene of the same run reads nothing again and warns no more.
        ASSERT_TRUE(tw->LoadScene("Promo"));
        tw->StepSeconds(2.0);
        EXPECT_EQ(tw->log().Count("Cross-promotion hidden"), 1);
        tw->TapObject(tw->Find("/Promo"));
        EXPECT_TRUE(tw->urls().opened().empty());
        // Start builds the new world before it lets go of the one held here, so without this two
        // worlds would exist at once in the next pass.
        tw.reset();
    }
}

TEST_F(PromoScene, ALaterSceneOfAnotherAccountShowsTheFirstAccountsGames) {
    List("HennaGames", Game("One", "com.a.one"));
    List("PeacockPlay", Game("Peacock", "com.p.one"));
    Start();
    tw->StepSeconds(1.1);
    EXPECT_EQ(Name(), "One");
    ZNT_CrossPromotion* second = tw->Create("Second")->AddComponent<ZNT_CrossPromotion>();
    // Set before the next step, so the component already has the other account when its first
    // frame comes. It still shows "One", because the first account's list is kept for the run. It
    // has no panels either, and must manage without them.
    second->Developr = Developers::PeacockPlay;
    tw->StepSeconds(1.1);
    EXPECT_EQ(second->promoName(), "One");
}

TEST(ShippedPromotion, TheStudioListHasAtLeastThreeGamesEachWithItsIcon) {
    const std::filesystem::path root = std::filesystem::path(HENNA_SOURCE_DIR) / "assets";
    const auto text = Files::ReadAll(root / "CrossPromotion/Developers/HennaGames.xml");
    ASSERT_TRUE(text);
    const PromoListResult list = ParsePromoList(*text);
    ASSERT_TRUE(list.parsed) << list.error;
    // No warnings means that no shipped entry was dropped, so the count and the icon check below
    // cover the whole list.
    EXPECT_TRUE(list.warnings.empty());
    EXPECT_GE(list.games.size(), 3u);
    for (const PromoEntry& game : list.games) {
        EXPECT_FALSE(game.name.empty());
        EXPECT_TRUE(
            Files::Exists(root / "CrossPromotion/Icons/HennaGames" / (game.bundleid + ".svg")))
            << game.bundleid;
    }
}

TEST(ShippedPromotion, TheMenuBannerNamesAGameAndOpensItsStorePage) {
    RegisterGameComponents();
    TestWorld tw;
    ASSERT_TRUE(tw.LoadScene("MyMainMenu"));
    // A first start opens the daily reward window over the menu, so it is closed before the banner
    // is tapped.
    testing::CloseDailyRewardWindow(tw);
    tw.StepSeconds(1.2);
    GameObject* banner = tw.Find("/Canvas/MenuPanel/PromoBanner");
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->activeInHierarchy());
    const std::string name =
        tw.Find("/Canvas/MenuPanel/PromoBanner/Banner/Name")->GetComponent<Text>()->text;
    // The name is not compared with a fixed one, so the shipped list can change without breaking
    // this test.
    EXPECT_FALSE(name.empty());
    tw.TapObject(banner);
    ASSERT_EQ(tw.urls().opened().size(), 1u);
    // Searching backwards from position 0 can match at the very start only, so a result of 0 means
    // the link begins with this text.
    EXPECT_EQ(tw.urls().opened()[0].rfind("https://play.google.com/store/apps/details?id=com.", 0),
              0u)
        << tw.urls().opened()[0];
}

}  // namespace
}  // namespace henna::game
