// The wedding finale: both characters dressed from the run state, music, blinks, the final
// panel and its buttons; and a whole run through the four dress-up scenes into it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/records/Json.h"
#include "game/story/Wedding.h"
#include "tests/game/dressup/DressUpPlay.h"

namespace henna::game {
namespace {

using testing::DressUpRun;
using testing::DressUpTest;

// A slot of the finale, where its index comes from and how its pictures are named.
struct Slot {
    const char* path;      // under /Canvas
    const char* category;  // item_<category>_<i>
    // A pointer to member lets one table row both set the choice before the scene starts and read
    // it back when the picture is checked.
    int32_t GameManager::*runState;
};

// Hair has no row because it is not one slot with a changing picture but six images, of which one
// is enabled; HairShown covers it.
const Slot kSlots[] = {
    {"Bride/Lash", "lash", &GameManager::selectedLash},
    {"Bride/Eyeshade", "eyeshade", &GameManager::selectedShade},
    {"Bride/Blush", "blush", &GameManager::selectedBLash},
    {"Bride/Lipstick", "lipstick", &GameManager::selectedLipstick},
    {"Bride/Bindi", "bindi", &GameManager::selectedBindi},
    {"Bride/Earrings", "earrings", &GameManager::selectedEarrings},
    {"Bride/Nosepin", "nosepin", &GameManager::selectedNosepin},
    {"Bride/Necklace", "necklace", &GameManager::selectedNeckless},
    {"Bride/Dress", "dress", &GameManager::selectedDress},
    {"Bride/Purse", "purse", &GameManager::selectedPurse},
    {"Bride/Veil", "veil", &GameManager::selectedVeil},
    {"Bride/Mala", "mala", &GameManager::selectedMala},
    {"Bride/Mangalsutra", "mangalsutra", &GameManager::selectedMangalsutar},
    {"Bride/Mehndi", "mehndi", &GameManager::selectedMehndi},
    {"Bride/Bangles", "bangles", &GameManager::selectedBangels},
    {"Groom/Boydress", "boydress", &GameManager::selectedBoyDress},
};

// Builds the expected sprite name, so the veil row with index 3 gives item_veil_3.
std::string Picture(const Slot& s, int i) {
    return std::string("item_") + s.category + "_" + std::to_string(i);
}

// Tests that need only the run state set it and call run().Enter. Tests that alter the controller
// or an image first call Load, make the change, then call Begin, since the pictures are chosen
// when the scene starts.
struct WeddingScene : DressUpTest {
    Wedding* scene() { return run().Find("/Controller")->GetComponent<Wedding>(); }
    Image* SlotImage(const Slot& s) { return run().ImageAt(std::string("/Canvas/") + s.path); }
    // One flag per hair image in index order, taken from the image component's enabled state. With
    // hair 4 chosen only the fifth flag is true.
    std::vector<bool> HairShown() {
        std::vector<bool> out;
        for (int k = 0; k < 6; ++k)
            out.push_back(run().ImageAt("/Canvas/Bride/Hair/Hair" + std::to_string(k))->enabled());
        return out;
    }
    /// Loads the scene without letting it start, so a test can change it first.
    void Load() { ASSERT_TRUE(run().tw().LoadScene("Wedding")); }
    // Runs the first frames after Load; changes to the controller's tables must be in place before
    // this call to have an effect.
    void Begin() { run().tw().Step(2); }
};

TEST_F(WeddingScene, ShowsExactlyWhatWasChosenInEveryCategory) {
    auto& state = DressUpRun::Run();
    int i = 1;
    // The values run 2, 3, 4, 5, 1 and repeat. Zero never occurs, because item 0 is what an unset
    // choice shows and a slot that ignored the run state would then pass unnoticed.
    for (const Slot& s : kSlots)
        state.*(s.runState) = (i++ % 5) + 1;
    state.selectedHairs = 4;
    run().Enter("Wedding");
    for (const Slot& s : kSlots) {
        SCOPED_TRACE(s.path);
        EXPECT_TRUE(SlotImage(s)->enabled());
        EXPECT_EQ(SlotImage(s)->sprite.name, Picture(s, state.*(s.runState)));
    }
    // Index 4 was chosen, so Hair4 is on and the other five are off, Hair0 included.
    EXPECT_EQ(HairShown(), (std::vector<bool>{false, false, false, false, true, false}));
    EXPECT_EQ(state.selectedHairs, 4) << "the run state is only read";
}

// No choice is made before entering, so each index still has its starting value and the finale
// must cope with being the first scene of a run.
TEST_F(WeddingScene, StartingHereShowsItemZeroEverywhereAndLoadsTheRecord) {
    run().Enter("Wedding");
    for (const Slot& s : kSlots)
        EXPECT_EQ(SlotImage(s)->sprite.name, Picture(s, 0)) << s.path;
    EXPECT_EQ(HairShown(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_TRUE(DressUpRun::Run().Initialized);
}

TEST_F(WeddingScene, AnIndexPastItsTableLeavesOnlyThatSlotAsConfigured) {
    auto& state = DressUpRun::Run();
    state.selectedDress = 8;  // the table has 8 dresses: 0..7
    // The dress tries an index just past the end of its table, the veil one below zero; both
    // bounds have to be checked.
    state.selectedVeil = -1;
    // A valid choice beside the two bad ones shows that a rejected index does not stop the
    // remaining slots from being dressed.
    state.selectedPurse = 2;
    run().Enter("Wedding");
    Image* dress = run().ImageAt("/Canvas/Bride/Dress");
    // The slot is configured disabled with picture 0, and both must be unchanged. Checking the
    // name as well catches code that swaps the picture but leaves the image off.
    EXPECT_FALSE(dress->enabled());
    EXPECT_EQ(dress->sprite.name, "item_dress_0");
    EXPECT_FALSE(run().ImageAt("/Canvas/Bride/Veil")->enabled());
    EXPECT_TRUE(run().ImageAt("/Canvas/Bride/Purse")->enabled());
    EXPECT_EQ(run().ImageAt("/Canvas/Bride/Purse")->sprite.name, "item_purse_2");
}

TEST_F(WeddingScene, AnEmptyPictureStillEnablesTheSlotWithItsConfiguredPicture) {
    DressUpRun::Run().selectedMala = 3;
    Load();
    // Index 3 stays inside the table and only its picture is empty, which sets this case apart
    // from an index out of range: there the slot stays disabled, here it is enabled and keeps
    // item_mala_0.
    scene()->girlMalas[3] = Sprite{};
    Begin();
    EXPECT_TRUE(run().ImageAt("/Canvas/Bride/Mala")->enabled());
    EXPECT_EQ(run().ImageAt("/Canvas/Bride/Mala")->sprite.name, "item_mala_0");
}

TEST_F(WeddingScene, AMissingChosenHairImageLeavesEveryHairAsConfigured) {
    DressUpRun::Run().selectedHairs = 2;
    Load();
    // Hair5 serves as a marker. If the scene switched all hairs off before finding that the chosen
    // one is missing, this image would go dark and the check below would fail.
    run().ImageAt("/Canvas/Bride/Hair/Hair5")->SetEnabled(true);
    scene()->_Hairs[2].reset();
    Begin();
    EXPECT_EQ(HairShown(), (std::vector<bool>{false, false, false, false, false, true}));
}

TEST_F(WeddingScene, MusicPlaysBothBlinkInStepAndThePanelComesAfterTwoSeconds) {
    run().Enter("Wedding");
    auto* band = run().Find("/Audio/Band")->GetComponent<AudioSource>();
    EXPECT_TRUE(band->isPlaying());
    EXPECT_TRUE(band->loop);
    // Counted after entering, so that the final check sees just the one ding that comes with the
    // panel.
    const int dings = run().Plays("/Audio/Ding");
    int closed = 0, frames = 0;
    // At 60 frames a second, 84 frames make one whole blink cycle. The number of closed frames
    // therefore does not depend on where in the cycle the counting begins: 0.4 s gives 24, with 2
    // frames of tolerance.
    for (; frames < 84; ++frames) {  // 1.4 s
        const bool girl = run().Shown("/Canvas/Bride/EyeBlinks");
        EXPECT_EQ(girl, run().Shown("/Canvas/Groom/EyeBlinks"));
        closed += girl ? 1 : 0;
        run().tw().Step();
    }
    EXPECT_NEAR(closed, 24, 2) << "0.4 s of every 1.4 s";
    // About 1.4 s have passed, short of the two seconds. The 0.7 s that follow bring it to about
    // 2.1 s, just beyond.
    EXPECT_FALSE(run().Shown("/Canvas/FinalPanel"));
    run().tw().StepSeconds(0.7);
    EXPECT_TRUE(run().Shown("/Canvas/FinalPanel"));
    EXPECT_EQ(run().Plays("/Audio/Ding"), dings + 1);
}

TEST_F(WeddingScene, RateAndMoreGamesOpenTheAdServicePagesAndPrivacyOpensTheConfiguredPage) {
    run().Enter("Wedding");
    // The buttons sit on the final panel, which is hidden for the first two seconds.
    run().tw().StepSeconds(2.1);
    KelvaneSDK* ads = run().ads();
    ASSERT_NE(ads, nullptr);
    run().Tap("/Canvas/FinalPanel/RateUs");
    run().Tap("/Canvas/FinalPanel/MoreGames");
    EXPECT_EQ(run().tw().urls().opened(),
              (std::vector<std::string>{ads->storeDetailsURL + "?id=" + ads->bundleIdentifier,
                                        ads->moreGames}));
    // Emptied so that the size check below counts the page opened by the privacy button alone.
    run().tw().urls().Clear();
    run().Tap("/Canvas/FinalPanel/Privacy");
    ASSERT_EQ(run().tw().urls().opened().size(), 1u);
    EXPECT_EQ(run().tw().urls().opened()[0], scene()->privacyPolicyUrl);
    // With no address configured, the button falls back to the built-in default page.
    scene()->privacyPolicyUrl.clear();
    run().Tap("/Canvas/FinalPanel/Privacy");
    EXPECT_EQ(run().tw().urls().opened().back(), Wedding::kDefaultPrivacyPolicyUrl);
    // Long enough for a scene change begun by one of these buttons to finish; Home, by comparison,
    // reaches the menu about two seconds after its last press.
    run().tw().StepSeconds(3.0);
    EXPECT_EQ(run().tw().sceneLoads().back(), "Wedding");
}

TEST_F(WeddingScene, HomeStopsMusicAndParticlesAndLoadsTheMenuWhenTheBarIsFull) {
    run().Enter("Wedding");
    run().tw().StepSeconds(2.1);
    // Either event means an interstitial was asked for, whether or not one appeared, so both are
    // summed and compared with the same sum at the end.
    const int interstitials = run().tw().analytics().Count("iOS Admob Inerstital : Not Shown") +
                              run().tw().analytics().Count("iOS Admob Inerstital : Shown");
    run().Tap("/Canvas/FinalPanel/Home");
    EXPECT_FALSE(run().Find("/Audio/Band")->GetComponent<AudioSource>()->isPlaying());
    EXPECT_FALSE(run().Shown("/Canvas/FinalParticles"));
    EXPECT_TRUE(run().Shown("/Canvas/LoadingPanel"));
    run().tw().StepSeconds(1.0);
    // Pressed again (the loading panel covers the button, so through the controller).
    scene()->Home();
    // The bar reads empty right after the second press, so the wait is measured from that press
    // and not from the first.
    EXPECT_FLOAT_EQ(run().ImageAt("/Canvas/LoadingPanel/BarBack/BarFill")->fillAmount, 0.0f);
    // This is 2.9 s after the first press but 1.9 s after the second. A load still timed by the
    // first press would already have happened; the menu arrives within the next 0.2 s.
    run().tw().StepSeconds(1.9);
    EXPECT_EQ(run().tw().sceneLoads().back(), "Wedding");
    run().tw().StepSeconds(0.2);
    EXPECT_EQ(run().tw().sceneLoads().back(), "MyMainMenu");
    EXPECT_EQ(run().tw().analytics().Count("iOS Admob Inerstital : Not Shown") +
                  run().tw().analytics().Count("iOS Admob Inerstital : Shown"),
              interstitials)
        << "no interstitial from the finale";
}

// ---- a whole run -------------------------------------------------------------------------

// The stored lists of the save file with the catalogue scroller each belongs to.
struct StoredList {
    // The record is needed to tell lists apart: dressUnlocked occurs in both girlDressingProps and
    // boyDressingProps, just as DressScroller occurs in two scenes.
    const char* record;
    const char* list;
    const char* scene;
    const char* scroller;
};

// The record and list names are looked up in the parsed save file as they stand, so each must
// match its key there letter for letter; at() throws on a name that is absent.
const StoredList kStored[] = {
    {"girlMakeupProps", "hairsUnlocked", "GirlMakeup", "HairsScroller"},
    {"girlMakeupProps", "eyeShadesUnlocked", "GirlMakeup", "ShadeScroller"},
    {"girlMakeupProps", "eyeLashesUnloched", "GirlMakeup", "LashScroller"},
    {"girlMakeupProps", "blashUnlocked", "GirlMakeup", "BlashScroller"},
    {"girlMakeupProps", "lipStickUnlocked", "GirlMakeup", "LipstickScroller"},
    {"girlJewelryProps", "bindiUnlocked", "GirlJewelry", "BindiScroller"},
    {"girlJewelryProps", "earringsUnlocked", "GirlJewelry", "EarringsScroller"},
    {"girlJewelryProps", "nosePinUnloched", "GirlJewelry", "NosepinScroller"},
    {"girlJewelryProps", "necklessUnlocked", "GirlJewelry", "NecklessScroller"},
    {"girlDressingProps", "dressUnlocked", "GirlDressing", "DressScroller"},
    {"girlDressingProps", "veilUnlocked", "GirlDressing", "VeilScroller"},
    {"girlDressingProps", "bangelUnloched", "GirlDressing", "BangelScroller"},
    {"girlDressingProps", "mehndiUnlocked", "GirlDressing", "MehndiScroller"},
    {"girlDressingProps", "malaUnlocked", "GirlDressing", "MalaScroller"},
    {"girlDressingProps", "purseUnlocked", "GirlDressing", "PurseScroller"},
    {"girlDressingProps", "mangalsutarUnlocked", "GirlDressing", "MangalsutarScroller"},
    {"boyDressingProps", "dressUnlocked", "BoyDressing", "DressScroller"},
};

struct Choice {
    // Null when the scene has no tab to press first, as in BoyDressing.
    const char* tab;  // the tab button's path
    const char* scroller;
    // Zero-based index in the scroller, which is also the number in the picture the finale shows:
    // item 2 of DressScroller becomes item_dress_2.
    int item;
};

/// Chooses in the scene on screen, waits for the next button, and leaves.
void PlayScene(DressUpRun& run, std::initializer_list<Choice> choices,
               std::map<std::string, std::vector<bool>>& configured, const char* scene) {
    // The locks are copied before anything is chosen, because buying an item changes its state.
    // The scroller lookup also needs this scene to be the one on screen.
    for (const StoredList& s : kStored) {
        // Wrapped in std::string to compare the text; two const char pointers would be compared by
        // address.
        if (std::string(s.scene) != scene) continue;
        std::vector<bool> locks;
        for (const auto& v : run.List(s.scroller)->itemValues)
            locks.push_back(v.isLocked);
        // Joined as record.list, for example girlMakeupProps.hairsUnlocked, the key the final
        // comparison uses.
        configured[std::string(s.record) + "." + s.list] = locks;
    }
    for (const Choice& c : choices) {
        if (c.tab) run.Tap(c.tab);
        run.TapItem(c.scroller, c.item);
    }
    run.tw().StepSeconds(2.5);
    run.Tap("/Canvas/NextBtn/Next");
    // Gives the next scene time to load, and the two single frames after it let that scene start
    // before the caller looks at it.
    run.tw().StepSeconds(2.2);
    run.tw().Step(2);
}

TEST(WeddingRun, AFreshRunFromMakeupToTheWeddingShowsEveryChoiceAndStoresEveryList) {
    sdk::ResetAll();
    DressUpRun run({}, false);
    run.Enter("GirlMakeup");
    std::map<std::string, std::vector<bool>> configured;
    PlayScene(run,
              {{"/Canvas/Tabs/Tab1", "HairsScroller", 1},
               {"/Canvas/Tabs/Tab2", "ShadeScroller", 2},
               {"/Canvas/Tabs/Tab3", "LashScroller", 1},
               {"/Canvas/Tabs/Tab4", "BlashScroller", 3},
               {"/Canvas/Tabs/Tab5", "LipstickScroller", 5}},
              configured, "GirlMakeup");
    ASSERT_EQ(run.tw().sceneLoads().back(), "GirlJewelry");
    PlayScene(run,
              {{"/Canvas/Tabs/Tab1", "BindiScroller", 2},
               {"/Canvas/Tabs/Tab2", "EarringsScroller", 5},
               {"/Canvas/Tabs/Tab3", "NosepinScroller", 3},
               {"/Canvas/Tabs/Tab4", "NecklessScroller", 3}},
              configured, "GirlJewelry");
    ASSERT_EQ(run.tw().sceneLoads().back(), "GirlDressing");
    // The makeup's bonus (500, paid by Next as by Done) and the jewelry's (1000) buy the
    // 800-coin dress.
    ASSERT_EQ(DressUpRun::Coins(), 1500);
    // Dress 2 is the one item bought in the run, so its index is repeated where the stored locks
    // are compared.
    PlayScene(run,
              {{"/Canvas/SelectionContent/Tab1", "DressScroller", 2},
               {"/Canvas/SelectionContent/Tab2", "VeilScroller", 3},
               {"/Canvas/SelectionContent/Tab3", "PurseScroller", 1},
               {"/Canvas/SelectionContent/Tab4", "MalaScroller", 2},
               {"/Canvas/SelectionContent/Tab5", "MangalsutarScroller", 3},
               {"/Canvas/SelectionContent/Tab6", "MehndiScroller", 3},
               {"/Canvas/SelectionContent/Tab7", "BangelScroller", 1}},
              configured, "GirlDressing");
    ASSERT_EQ(run.tw().sceneLoads().back(), "BoyDressing");
    PlayScene(run, {{nullptr, "DressScroller", 5}}, configured, "BoyDressing");
    ASSERT_EQ(run.tw().sceneLoads().back(), "Wedding");

    // Written out as literal names instead of being built by Picture, so each line can be read
    // against the choices above; changing a choice means changing its line here.
    const std::pair<const char*, const char*> expected[] = {
        {"Bride/Eyeshade", "item_eyeshade_2"},
        {"Bride/Lash", "item_lash_1"},
        {"Bride/Blush", "item_blush_3"},
        {"Bride/Lipstick", "item_lipstick_5"},
        {"Bride/Bindi", "item_bindi_2"},
        {"Bride/Earrings", "item_earrings_5"},
        {"Bride/Nosepin", "item_nosepin_3"},
        {"Bride/Necklace", "item_necklace_3"},
        {"Bride/Dress", "item_dress_2"},
        {"Bride/Veil", "item_veil_3"},
        {"Bride/Purse", "item_purse_1"},
        {"Bride/Mala", "item_mala_2"},
        {"Bride/Mangalsutra", "item_mangalsutra_3"},
        {"Bride/Mehndi", "item_mehndi_3"},
        {"Bride/Bangles", "item_bangles_1"},
        {"Groom/Boydress", "item_boydress_5"}};
    for (auto [path, sprite] : expected) {
        Image* slot = run.ImageAt(std::string("/Canvas/") + path);
        EXPECT_TRUE(slot->enabled()) << path;
        EXPECT_EQ(slot->sprite.name, sprite) << path;
    }
    // Hair is checked by image: item 1 was chosen, so Hair1 is on and Hair0, the one shown when
    // nothing is chosen, is off.
    EXPECT_TRUE(run.ImageAt("/Canvas/Bride/Hair/Hair1")->enabled());
    EXPECT_FALSE(run.ImageAt("/Canvas/Bride/Hair/Hair0")->enabled());

    // Every stored list is as long as its catalogue and holds the configured states, but
    // for the dress bought on the way.
    const auto file = nlohmann::ordered_json::parse(run.tw().ReadDataFile("SavedGame.json"));
    // The purchase cleared this lock after the copy was taken. Writing by index relies on the
    // GirlDressing pass having filled the entry.
    configured["girlDressingProps.dressUnlocked"][2] = false;
    for (const StoredList& s : kStored) {
        const std::string key = std::string(s.record) + "." + s.list;
        SCOPED_TRACE(key);
        // The stored values are lock states, so true means locked despite the list names.
        // Comparing whole vectors checks the length along with every value.
        EXPECT_EQ(file.at(s.record).at(s.list).get<std::vector<bool>>(), configured.at(key));
    }
}

}  // namespace
}  // namespace henna::game
