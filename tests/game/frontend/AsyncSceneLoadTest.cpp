/*
 * Checks the loading display and the routine that loads a scene behind it. The first tests call
 * the percent and bar functions directly with fixed progress values. The others put a small
 * component into a test world, whose Start runs the loading routine, and step the world frame by
 * frame. They follow what is shown until the new scene appears, or until a load of an unknown
 * scene gives up.
 */
#include "game/frontend/AsyncSceneLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "tests/support/TempAssets.h"

namespace henna::game {
namespace {

TEST(AsyncSceneLoad, PercentTextIsTheProgressRoundedDownAndFullFromNinetyPercent) {
    // 0.999 * 0.9 is 0.8991 and shows 89%, while 0.9 already shows 100%. 0.29f is stored slightly
    // below 0.29, so cutting off the exact product would give 28; 29 is required. Progress below
    // zero shows as 0%.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0%"},   {0.45f, "45%"},  {0.29f, "29%"}, {0.999f * 0.9f, "89%"},
        {0.9f, "100%"}, {0.95f, "100%"}, {1.0f, "100%"}, {-1.0f, "0%"},
    };
    for (auto [progress, text] : cases)
        EXPECT_EQ(LoadPercentText(progress), text) << progress;
}

TEST(AsyncSceneLoad, TheBarFollowsTheProgressOnlyWhenAskedAndIsFullOnceLoaded) {
    TestWorld tw;
    GameObject* o = tw.Create("Ui");
    Text* text = o->AddComponent<Text>();
    Image* bar = o->AddComponent<Image>();
    // A value unlike any progress used below, so a bar that was left alone can be told from one
    // that was set.
    bar->fillAmount = 0.2f;
    ShowLoadProgress(0.45f, text, bar, false);
    EXPECT_EQ(text->text, "45%");
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.2f);
    ShowLoadProgress(0.45f, text, bar, true);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.45f);
    // At 0.9 the load counts as done, and the bar is filled even though it was not asked to
    // follow.
    ShowLoadProgress(0.9f, text, bar, false);
    EXPECT_EQ(text->text, "100%");
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    ShowLoadProgress(0.3f, nullptr, nullptr, true);  // unset elements are skipped
}

// Starts the load from a component of the scene, as the level scenes do.
class Loader final : public Component {
  public:
    Ref<Text> percent;
    Ref<Image> bar;
    std::string scene;
    // Passes true, so the bar follows the progress as well as the text. The fields must be set
    // before the first frame, when Start runs.
    void Start() override { StartCoroutine(LoadSceneWithPercent(percent, bar, scene, true)); }
};

TEST(AsyncSceneLoad, ShowsEachFrameOfTheLoadUntilTheNewSceneReplacesTheOld) {
    testing::TempAssets assets;
    assets.Scene("MyGamePlay", R"({"objects": [{"name": "Level"}]})");
    TestWorldOptions options;
    options.assetDir = assets.dir();
    TestWorld tw(options);
    GameObject* ui = tw.Create("Ui");
    // Kept across the load, so the last frame's display can still be read after the switch.
    tw.world().DontDestroyOnLoad(ui);
    Text* text = ui->AddComponent<Text>();
    Image* bar = ui->AddComponent<Image>();
    Loader* loader = ui->AddComponent<Loader>();
    loader->percent = text;
    loader->bar = bar;
    loader->scene = "MyGamePlay";

    std::vector<std::string> shown;
    std::vector<float> fills;
    // Records the display after each frame, the one in which the new scene appears included. The
    // limit of ten frames keeps a load that never finishes from hanging the test.
    for (int frame = 0; frame < 10 && !tw.Find("/Level"); ++frame) {
        tw.Step();
        shown.push_back(text->text);
        fills.push_back(bar->fillAmount);
    }
    ASSERT_NE(tw.Find("/Level"), nullptr);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "0%");
    EXPECT_EQ(shown.back(), "100%");
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);
    // The bar may stand still between frames but must never run backwards.
    for (std::size_t i = 1; i < fills.size(); ++i)
        EXPECT_GE(fills[i], fills[i - 1]);
}

TEST(AsyncSceneLoad, AnUnknownSceneIsTheLoadersErrorAndTheRoutineEnds) {
    TestWorld tw;
    GameObject* ui = tw.Create("Ui");
    Text* text = ui->AddComponent<Text>();
    Loader* loader = ui->AddComponent<Loader>();
    loader->percent = text;
    // No such scene exists among the assets. The bar is left unset here, so the routine also has
    // to cope without one.
    loader->scene = "NoSuchScene";
    tw.Step(10);
    EXPECT_TRUE(tw.log().Contains("Scene 'NoSuchScene' could not be loaded", LogLevel::Error));
    // The failed load must leave the old scene's objects in place and no routine waiting for it.
    EXPECT_NE(tw.Find("/Ui"), nullptr);
    EXPECT_EQ(tw.world().routines().count(), 0u);
}

}  // namespace
}  // namespace henna::game
