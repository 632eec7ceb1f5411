/*
 * Builds a small scene once per test, dumps it as JSON, and looks up objects by path and
 * components by type to compare their values. The scene mixes the states a dump has to tell apart:
 * active and inactive objects, enabled and disabled components, and an object kept across scene
 * loads. Further tests resize the screen to check rectangles and write the dump to disk.
 */
#include "engine/tools/SceneDump.h"

#include <gtest/gtest.h>

#include "engine/input/Camera.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/services/Files.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace henna {
namespace {

using J = nlohmann::ordered_json;

// Returns a pointer into the dump, so the dump must outlive it; the tests keep theirs in a local
// variable for that reason. An unknown path gives null.
const J* ObjectAt(const J& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

// Finds the first component of the type, so a second one of the same type on an object has to be
// reached by index, as the audio sources are.
const J* ComponentOf(const J& object, const std::string& type) {
    for (const auto& c : object["components"])
        if (c["type"] == type) return &c;
    return nullptr;
}

class SceneDumpTest : public ::testing::Test {
  protected:
    // One Step at the end puts the world in frame 1, which the tests see in the dump. The order of
    // creation matters too, since it is the order the listing test expects.
    SceneDumpTest() {
        canvas_ = tw_.Create("Canvas");
        canvas_->transform().SetLocalPosition({270, 480, 0});
        canvas_->transform().SetSize({540, 960});

        tool_ = tw_.Create("Tweezer", canvas_);
        tool_->SetTag("Tool");
        tool_->transform().SetLocalPosition({-200, 300, 0});  // centre at 70, 780
        tool_->transform().SetSize({80, 120});
        // The values differ from channel to channel and from plain defaults, so a swapped or
        // skipped field shows in the dump.
        auto* image = tool_->AddComponent<Image>();
        image->sprite = Sprite{"tool_tweezer"};
        image->color = {1, 0.5f, 0.25f, 0.1f};
        image->SetFillAmount(0.75f);
        auto* box = tool_->AddComponent<BoxCollider2D>();
        // Smaller than the object and moved up by 50, so the collider's rectangle cannot be
        // mistaken for the object's own.
        box->size = {40, 20};
        box->offset = {0, -50};
        box->isTrigger = true;
        box->SetEnabled(false);

        GameObject* label = tw_.Create("Label", canvas_);
        label->AddComponent<Text>()->text = "Tap the hairs";
        // Only the label is switched off. Its child stays active in itself but not in the
        // hierarchy, which is the difference the flag checks look for.
        label->SetActive(false);
        GameObject* child = tw_.Create("Child", label);
        child->AddComponent<Button>()->interactable = false;

        GameObject* kept = tw_.Create("Music");
        tw_.world().DontDestroyOnLoad(kept);
        auto* tune = kept->AddComponent<AudioSource>();
        tune->clip = "spa_music";
        tune->loop = true;
        // Only the first source is played. The second is disabled and left silent, so the dump has
        // to show one of each.
        tune->Play();
        auto* ding = kept->AddComponent<AudioSource>();
        ding->clip = "ding";
        ding->SetEnabled(false);
        tw_.Step();
    }

    TestWorld tw_;
    // Both objects are made by tw_ and belong to its world; these are only handles to them.
    GameObject* canvas_ = nullptr;
    GameObject* tool_ = nullptr;
};

TEST_F(SceneDumpTest, ListsEveryObjectInDrawingOrderWithItsFlags) {
    const J dump = DumpScene(tw_.world());
    std::vector<std::string> paths;
    for (const auto& o : dump["objects"])
        paths.push_back(o["path"]);
    // A child follows its parent directly, before the parent's next sibling, and the separate root
    // Music comes last. Inactive objects are listed as well.
    EXPECT_EQ(paths, (std::vector<std::string>{"/Canvas", "/Canvas/Tweezer", "/Canvas/Label",
                                               "/Canvas/Label/Child", "/Music"}));
    const J& child = *ObjectAt(dump, "/Canvas/Label/Child");
    EXPECT_EQ(child["activeSelf"], true);
    EXPECT_EQ(child["activeInHierarchy"], false);
    EXPECT_EQ((*ObjectAt(dump, "/Canvas/Label"))["activeSelf"], false);
    EXPECT_EQ((*ObjectAt(dump, "/Music"))["keptAcrossLoads"], true);
    EXPECT_EQ((*ObjectAt(dump, "/Canvas"))["keptAcrossLoads"], false);
    EXPECT_EQ((*ObjectAt(dump, "/Canvas/Tweezer"))["tag"], "Tool");
    EXPECT_EQ(dump["frame"], 1);
}

TEST_F(SceneDumpTest, ShowsWhatEachWidgetShows) {
    const J dump = DumpScene(tw_.world());
    const J& tool = *ObjectAt(dump, "/Canvas/Tweezer");
    const J& image = *ComponentOf(tool, "Image");
    EXPECT_EQ(image["enabled"], true);
    EXPECT_EQ(image["sprite"], "tool_tweezer");
    EXPECT_EQ(image["color"], J::parse("[1, 0.5, 0.25, 0.1]"));  // floats written tidily
    // Widened straight to double, 0.1f would be about 0.100000001 and differ from 0.1, so the dump
    // has to round floats to their short form first.
    EXPECT_EQ(image["alpha"], J(0.1));
    EXPECT_EQ(image["fillAmount"], J(0.75));
    EXPECT_EQ(image["fields"]["sprite"], "tool_tweezer");
    const J& box = *ComponentOf(tool, "BoxCollider2D");
    EXPECT_EQ(box["enabled"], false);
    EXPECT_EQ(box["isTrigger"], true);
    EXPECT_EQ(box["fields"]["offset"], J::parse("[0, -50]"));
    EXPECT_EQ((*ComponentOf(*ObjectAt(dump, "/Canvas/Label"), "Text"))["text"], "Tap the hairs");
    EXPECT_EQ((*ComponentOf(*ObjectAt(dump, "/Canvas/Label/Child"), "Button"))["interactable"],
              false);
    // Audio sources: enabled and playing, so a run can be checked for sound it should not make.
    const J& sources = (*ObjectAt(dump, "/Music"))["components"];
    // Fatal on purpose, because the lines below index both entries.
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0]["enabled"], true);
    EXPECT_EQ(sources[0]["playing"], true);
    EXPECT_EQ(sources[1]["enabled"], false);
    EXPECT_EQ(sources[1]["playing"], false);
}

TEST_F(SceneDumpTest, RectanglesAreInScreenPoints) {
    // 1280 x 1920: the canvas is drawn at scale 2 with 100 pixels on the left and right.
    tw_.world().camera().SetScreenSize({1280, 1920});
    const J dump = DumpScene(tw_.world());
    // This JSON type keeps keys in the order they were added and compares them in that order, so
    // the expected text must list them as the dump does.
    EXPECT_EQ(dump["screen"], J::parse(R"({"width": 1280, "height": 1920, "scale": 2,
                                           "offsetX": 100, "offsetY": 0})"));
    const J& tool = *ObjectAt(dump, "/Canvas/Tweezer");
    // Canvas rectangle 30..110 x 720..840.
    EXPECT_EQ(tool["rect"], J::parse(R"({"x": 160, "y": 1440, "width": 160, "height": 240})"));
    EXPECT_EQ(tool["center"], J::parse("[240, 1560]"));
    // The collider's own rectangle: 40 x 20 points around 70, 730.
    const J& box = *ComponentOf(tool, "BoxCollider2D");
    // In canvas points the collider spans 50..90 by 720..740, so x is 50 * 2 + 100 = 200 and y is
    // 1440. A disabled collider still reports its rectangle.
    EXPECT_EQ(box["rect"], J::parse(R"({"x": 200, "y": 1440, "width": 80, "height": 40})"));
    EXPECT_EQ(box["center"], J::parse("[240, 1460]"));
}

TEST_F(SceneDumpTest, WritesIndentedJsonThatReadsBack) {
    const auto file = tw_.dataDir() / "dump.json";
    std::string error;
    ASSERT_TRUE(WriteSceneDump(tw_.world(), file, error)) << error;
    auto text = Files::ReadAll(file);
    ASSERT_TRUE(text);
    // No frame runs between writing and this second dump, so the two must be equal.
    EXPECT_EQ(J::parse(*text), DumpScene(tw_.world()));
    EXPECT_NE(text->find("\n  \"objects\""), std::string::npos);
    // The folder does not exist and is not created; the message has to name the file.
    EXPECT_FALSE(WriteSceneDump(tw_.world(), tw_.dataDir() / "no" / "dir" / "d.json", error));
    EXPECT_NE(error.find("d.json"), std::string::npos);
}

TEST_F(SceneDumpTest, ATextThatIsNotUtf8IsStillWritten) {
    // The byte 0xff cannot occur in UTF-8, and the JSON library throws on such text by default, so
    // the writer has to handle it another way. The space after the escape matters: without it, the
    // b would be read as another hex digit.
    tool_->AddComponent<Text>()->text = "bad \xff byte";
    std::string error;
    EXPECT_TRUE(WriteSceneDump(tw_.world(), tw_.dataDir() / "dump.json", error)) << error;
}

}  // namespace
}  // namespace henna
