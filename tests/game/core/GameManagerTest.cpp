/*
 * Checks the state that outlives a scene, and the helpers that act on scene objects, by running
 * them in a TestWorld and reading back the singletons, components and log. The first-start tests
 * follow a coin count from SavedGame.json into SaveData and on to the Text of a scene object,
 * across several scene loads in one run. The remaining tests build their objects by hand or load
 * no scene at all. GameManager and SaveData are reached through Instance(), so each test creates
 * its own world before touching them.
 */
#include "game/core/GameManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/media/Renderers.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/core/Helper.h"
#include "game/core/LogEvents.h"
#include "game/core/SaveData.h"
#include "tests/support/TempAssets.h"

namespace henna::game {
namespace {

// Two scenes whose only controller is a coin counter, which applies the first-start rule.
struct TwoScenes {
    TwoScenes() {
        RegisterGameComponents();
        for (const char* name : {"GirlSpa", "MyMainMenu"}) {
            // The counter points at its own object by path, so the Text beside it shows the
            // balance and the tests can read it at "/Coins".
            assets.Scene(name, R"({"objects": [{"name": "Coins", "components": [
                {"type": "Text"}, {"type": "CoinsAdder", "coins": "/Coins"}]}]})");
        }
    }
    static TestWorldOptions Options(const testing::TempAssets& a) {
        TestWorldOptions o;
        o.assetDir = a.dir();
        return o;
    }
    // Must stay declared before tw: members are built in declaration order, and tw's options take
    // their folder from assets. The scene files are written later, in the constructor body, which
    // is still ahead of any LoadScene.
    testing::TempAssets assets;
    TestWorld tw{Options(assets)};
};

TEST(FirstStartRule, TheFirstSceneOfARunLoadsTheRecordAndLaterScenesDoNot) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the first scene loads the record.
    TwoScenes s;
    // A save from an earlier run, so every load would show.
    std::ofstream(s.tw.dataDir() / "SavedGame.json") << R"({"Coins": 250})";

    ASSERT_TRUE(s.tw.LoadScene("GirlSpa"));
    s.tw.Step(2);
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_EQ(SaveData::Instance().Coins, 250);
    EXPECT_EQ(s.tw.world().FindByPath("/Coins")->GetComponent<Text>()->text, "250");

    SaveData::Instance().Coins = 300;  // the record in memory is authoritative from now on
    SceneManager::LoadScene("MyMainMenu");
    s.tw.Step(3);
    SceneManager::LoadScene("GirlSpa");
    s.tw.Step(3);
    // Three scenes were loaded but the record only once. The balance of 300 differs from the 250
    // written to disk above, so a second read of that file would show in the checks below.
    EXPECT_EQ(s.tw.log().Count("Game Load Successful"), 1);
    EXPECT_EQ(SaveData::Instance().Coins, 300);
    EXPECT_EQ(s.tw.world().FindByPath("/Coins")->GetComponent<Text>()->text, "300");
}

// The inner block ends the first world before the second is built, so the 4 chosen there would
// show up below if it carried over.
TEST(FirstStartRule, ANewRunStartsUninitialisedWithEverySelectionAtZero) {
    {
        TestWorld tw;
        ApplyFirstStartRule();
        GameManager::Instance().selectedNeckless = 4;
    }
    TestWorld tw;
    const GameManager& run = GameManager::Instance();
    EXPECT_FALSE(run.Initialized);
    EXPECT_EQ(run.selectedNeckless, 0);
    EXPECT_EQ(run.selectedBoyDress, 0);
}

TEST(HelperSetTextures, DressesOnlyBodyMaterialsOfActiveRenderersOnTheModel) {
    TestWorld tw;
    GameObject* model = tw.Create("Player");
    auto* body = model->AddComponent<SkinnedMeshRenderer>();
    body->materials = {{"Hero_Body", {{"_MainTex", "old"}}}, {"Hero_Hair", {{"_MainTex", "hair"}}}};
    GameObject* armour = tw.Create("Armour", model);
    auto* plate = armour->AddComponent<MeshRenderer>();
    // Has "_Body" in the middle of its name and no texture yet: it must still match, and gain a
    // _MainTex entry.
    plate->materials = {{"Plate_Body_Metal", {}}};
    GameObject* hidden = tw.Create("Hidden", model);
    auto* spare = hidden->AddComponent<MeshRenderer>();
    spare->materials = {{"Spare_Body", {{"_MainTex", "spare"}}}};
    hidden->SetActive(false);
    GameObject* other = tw.Create("OtherPlayer");
    auto* otherBody = other->AddComponent<SkinnedMeshRenderer>();
    // Same material names as the model's own body, so only being outside the model's hierarchy
    // keeps this one at "old".
    otherBody->materials = body->materials;

    Helper::SetTextures(model, "skin_3");
    EXPECT_EQ(body->materials[0].textures["_MainTex"], "skin_3");
    EXPECT_EQ(body->materials[1].textures["_MainTex"], "hair");
    EXPECT_EQ(plate->materials[0].textures["_MainTex"], "skin_3");
    EXPECT_EQ(spare->materials[0].textures["_MainTex"], "spare");
    EXPECT_EQ(otherBody->materials[0].textures["_MainTex"], "old");
}

TEST(HelperSetTextures, AModelWithoutBodyMaterialsOrNoModelIsLeftAlone) {
    TestWorld tw;
    GameObject* model = tw.Create("Prop");
    auto* mesh = model->AddComponent<MeshRenderer>();
    mesh->materials = {{"Wood", {{"_MainTex", "oak"}}}};
    Helper::SetTextures(model, "skin");
    Helper::SetTextures(nullptr, "skin");
    EXPECT_EQ(mesh->materials[0].textures["_MainTex"], "oak");
    EXPECT_TRUE(tw.log().lines().empty());
}

TEST(LogEvents, EventsBeforeAnySceneRecordNothing) {
    TestWorld tw;
    LogEvents::Instance().EventStarted("GirlSpa:Started", "GirlSpa:Started", "Started");
    LogEvents::Instance().Event("gameplay_3_started", "gameplay_3_started", "started");
    ZNT_AdsManager::ShowInterstitial(1, "Girl Spa");
    EXPECT_EQ(&LogEvents::Instance(), &LogEvents::Instance());
    EXPECT_TRUE(tw.log().lines().empty());
    EXPECT_TRUE(tw.analytics().events().empty());
}

}  // namespace
}  // namespace henna::game
