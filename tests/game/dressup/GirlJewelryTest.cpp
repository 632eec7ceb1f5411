// What the jewelry scene adds to the family: the makeup chosen before is shown at start, and
// the completion check pays the scene's bonus.
#include <gtest/gtest.h>

#include <string>

#include "game/dressup/GirlJewelry.h"
#include "tests/game/dressup/DressUpPlay.h"

namespace henna::game {
namespace {

using testing::DressUpRun;
using testing::DressUpTest;

// Checks which earlier choices the jewelry scene restores and when it pays its bonus. HairShown
// gives the enabled flags of the six hair images in index order, so one comparison proves both
// which image is on and that the others are off. The choices live in the shared GameManager and
// must be set before the controller starts. Tests that also change the scene load it without
// Enter, make the change, and only then step the frames.
struct JewelryScene : DressUpTest {
    std::vector<bool> HairShown() {
        std::vector<bool> out;
        for (int k = 0; k < 6; ++k)
            out.push_back(run().ImageAt("/Canvas/Bride/Hair/Hair" + std::to_string(k))->enabled());
        return out;
    }
};

TEST_F(JewelryScene, ShowsTheHairAndMakeupChosenBefore) {
    auto& state = DressUpRun::Run();
    state.selectedHairs = 3;
    state.selectedLash = 1;
    state.selectedLipstick = 2;
    run().Enter("GirlJewelry");
    // Choice 3 is the fourth entry, since the images count from 0.
    EXPECT_EQ(HairShown(), (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(run().ImageAt("/Canvas/Bride/Lash")->sprite.name, "item_lash_1");
    EXPECT_EQ(run().ImageAt("/Canvas/Bride/Lipstick")->sprite.name, "item_lipstick_2");
    EXPECT_EQ(run().ImageAt("/Canvas/Bride/Eyeshade")->sprite.name, "item_eyeshade_0");
    EXPECT_EQ(run().Plays("/Audio/Task"), 1) << "the hair's effect, once";
    EXPECT_EQ(run().Find("/Canvas/Bride/Sparkles")->GetComponent<ParticleSystem>()->playCount(), 1);
}

TEST_F(JewelryScene, NothingChosenBeforeShowsItemZeroOfEveryCategory) {
    run().Enter("GirlJewelry");
    EXPECT_EQ(HairShown(), (std::vector<bool>{true, false, false, false, false, false}));
    for (const char* part : {"Lash", "Eyeshade", "Blush", "Lipstick"}) {
        Image* slot = run().ImageAt(std::string("/Canvas/Bride/") + part);
        // The sprite names end in the item's index, so the last character is enough to recognise
        // item 0.
        EXPECT_EQ(slot->sprite.name.back(), '0') << part;
    }
}

TEST_F(JewelryScene, RestoringChangesPicturesButLeavesMakeupSlotsAsConfigured) {
    DressUpRun::Run().selectedShade = 4;
    // Enter would step two frames and let the controller start at once. Loading directly leaves a
    // gap in which the slot can be switched off first, so the test can tell a changed sprite from
    // a changed enabled flag.
    ASSERT_TRUE(run().tw().LoadScene("GirlJewelry"));
    run().ImageAt("/Canvas/Bride/Eyeshade")->SetEnabled(false);
    run().tw().Step(2);
    EXPECT_EQ(run().ImageAt("/Canvas/Bride/Eyeshade")->sprite.name, "item_eyeshade_4");
    EXPECT_FALSE(run().ImageAt("/Canvas/Bride/Eyeshade")->enabled());
}

TEST_F(JewelryScene, AHairChoiceWithoutImageOrSpriteLeavesTheHairAlone) {
    struct Case {
        int hair;
        std::size_t sprites;  // hair sprites kept
    };
    // Index 6 lies past the six images, 0 to 5. Index 2 has an image, but longHairs is cut to
    // entries 0 and 1, so the sprite is what is lacking.
    for (Case c : {Case{6, 6}, Case{2, 2}}) {
        SCOPED_TRACE(c.hair);
        sdk::ResetAll();
        // Each case needs a world of its own, and the networks are reset first because this
        // constructor already starts the ad service.
        DressUpRun r;
        DressUpRun::Run().selectedHairs = c.hair;
        ASSERT_TRUE(r.tw().LoadScene("GirlJewelry"));
        r.Find("/Controller")->GetComponent<GirlJewelry>()->longHairs.resize(c.sprites);
        r.tw().Step(2);
        for (int k = 0; k < 6; ++k)
            EXPECT_FALSE(r.ImageAt("/Canvas/Bride/Hair/Hair" + std::to_string(k))->enabled());
        EXPECT_EQ(r.Plays("/Audio/Task"), 0);
    }
}

TEST_F(JewelryScene, AllFourChosenRevealNextAfterTwoSecondsAndPay1000Once) {
    run().Enter("GirlJewelry");
    DressUpRun::Coins() = 0;
    const char* scrollers[] = {"BindiScroller", "EarringsScroller", "NosepinScroller",
                               "NecklessScroller"};
    for (int tab = 1; tab <= 4; ++tab) {
        run().Tap("/Canvas/Tabs/Tab" + std::to_string(tab));
        run().TapItem(scrollers[tab - 1], 0);
    }
    EXPECT_EQ(DressUpRun::Run().selectedNeckless, 0);
    EXPECT_TRUE(run().ImageAt("/Canvas/Bride/Necklace")->enabled());
    // The checks fall at 1.9 and 2.1 seconds after the last choice, around the two second delay.
    run().tw().StepSeconds(1.9);
    EXPECT_FALSE(run().Shown("/Canvas/NextBtn"));
    run().tw().StepSeconds(0.2);
    EXPECT_TRUE(run().Shown("/Canvas/NextBtn"));
    run().tw().StepSeconds(2.0);
    EXPECT_EQ(DressUpRun::Coins(), 1000);
    // Another tap in a finished category must not bring the 1000 coins a second time.
    run().TapItem("NecklessScroller", 3);
    run().tw().StepSeconds(3.0);
    EXPECT_EQ(DressUpRun::Coins(), 1000);
    run().Tap("/Canvas/NextBtn/Next");
    // The scene change follows the tap with a delay, so the newest load is read only after 2.1
    // seconds.
    run().tw().StepSeconds(2.1);
    EXPECT_EQ(run().tw().sceneLoads().back(), "GirlDressing");
}

}  // namespace
}  // namespace henna::game
