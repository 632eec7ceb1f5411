// Colour layers show where the tool has been: the brush paints (or wipes) under its working
// end, the treatment is still counted by contacts, going over the whole layer is what
// completes it, and a tapped tool paints the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/PaintedImage.h"
#include "game/RegisterGame.h"
#include "game/story/Drag.h"
#include "tests/game/story/StoryPlay.h"

namespace henna::game {
namespace {

using testing::ColliderBounds;
using testing::GripOf;

struct Treatment {
    const char* scene;
    const char* tool;   ///< under /Canvas/Tools
    const char* layer;  ///< under /Canvas/Face
    bool paintsOn;      ///< false: the tool wipes the layer off
    float step;         ///< alpha one contact adds
};

const Treatment kTreatments[] = {
    {"GirlSpa", "MaskBrush", "MaskLayer", true, 0.03f},
    {"GirlSpa", "Towel", "MaskLayer", false, 0.03f},
    {"GirlSpa", "ShampooBottle", "ShampooLayer", true, 0.05f},
    {"GirlSpa", "Shower", "ShampooLayer", false, 0.05f},
    {"GirlMehndi", "HaldiBowl", "HaldiLayer", true, 0.05f},
    {"GirlMehndi", "Sponge", "HaldiLayer", false, 0.05f},
};

// The scene with only `t.tool` out, and its layer as the treatment before left it.
struct Painting {
    explicit Painting(const Treatment& t) {
        RegisterGameComponents();
        EXPECT_TRUE(tw.LoadScene(t.scene));
        tw.Step();
        GameObject* tools = tw.Find("/Canvas/Tools");
        for (std::size_t i = 0; i < tools->childCount(); ++i)
            tools->child(i)->SetActive(false);
        tool = tw.Find(std::string("/Canvas/Tools/") + t.tool);
        layer = tw.Find(std::string("/Canvas/Face/") + t.layer);
        tool->SetActive(true);
        mask = layer->GetComponent<PaintedImage>();
        image = layer->GetComponent<Image>();
        if (!t.paintsOn) {
            // What putting it on left: a full layer, its alpha past 1 by the last step.
            mask->Fill(1.0f);
            image->color.a = std::ceil(1.0f / t.step) * t.step;
        }
        tw.Step(2);
        area = ColliderBounds(layer);
    }
    /// Where the tool's box is clear of the layer, left or right of it.
    [[nodiscard]] float Beside(bool right) const {
        const float half = tool->GetComponent<BoxCollider2D>()->worldRect().size.x * 0.5f;
        return right ? area.right() + half + 8.0f : area.left() - half - 8.0f;
    }
    /// Picks the tool up by its working end and takes it round the layer to its left side at
    /// height `y`, touching nothing on the way.
    void PickUpTo(float y) {
        const Vec2 grip = GripOf(tool);
        tw.Press(grip);
        tw.DragTo({Beside(false), grip.y}, 6);
        tw.DragTo({Beside(false), y}, 6);
    }
    /// The heights of the layer's rows of patches, top down.
    [[nodiscard]] std::vector<float> Rows() const {
        std::vector<BoxCollider2D*> boxes;
        layer->GetComponents(boxes);
        std::vector<float> rows;
        for (const BoxCollider2D* box : boxes) {
            const float y = box->worldRect().center.y;
            if (std::none_of(rows.begin(), rows.end(),
                             [y](float r) { return std::fabs(r - y) < 1.0f; }))
                rows.push_back(y);
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    /// Moves the held tool over the layer as a player covering it does: along each of `rows`
    /// from one side to the other, back and forth. Stops once the tool is done.
    void Cover(const std::vector<float>& rows) {
        const float left = Beside(false), right = Beside(true);
        bool rightwards = true;
        for (float y : rows) {
            if (!tool->activeInHierarchy()) break;
            tw.DragTo({rightwards ? left : right, y}, 4);
            tw.DragTo({rightwards ? right : left, y}, 24);
            rightwards = !rightwards;
        }
    }
    TestWorld tw;
    GameObject* tool = nullptr;
    GameObject* layer = nullptr;
    PaintedImage* mask = nullptr;
    Image* image = nullptr;
    Rect area;
};

TEST(Paint, TheBrushPaintsOnlyWhereItWentAndContactsStillCount) {
    Painting p(kTreatments[0]);
    ASSERT_NE(p.mask, nullptr);
    const float y = p.area.top() + p.area.size.y * 0.15f;
    p.PickUpTo(y);
    p.tw.DragTo({p.Beside(true), y}, 24);
    p.tw.Release();
    const Rect layer = p.layer->transform().worldRect();
    const Rect band{{layer.center.x, y}, {p.area.size.x * 0.9f, 30}};
    const Rect bottom{{layer.center.x, layer.bottom() - 40}, {layer.size.x, 60}};
    EXPECT_GT(p.mask->CoverageIn(band), 0.9f) << "the stroke's band is painted";
    EXPECT_EQ(p.mask->CoverageIn(bottom), 0.0f) << "the chin is not";
    // The treatment is still the layer's alpha counted up by contacts.
    const float contacts = p.image->color.a / 0.03f;
    EXPECT_GT(contacts, 0.5f);
    EXPECT_NEAR(contacts, std::round(contacts), 1e-3f);
    EXPECT_LT(p.image->color.a, 1.0f);
    EXPECT_TRUE(p.tool->activeInHierarchy()) << "one stroke is not the whole face";
}

// Going over half the layer does not finish a treatment; going over all of it does, and then
// the whole layer is on (or off).
TEST(Paint, CoveringTheWholeLayerIsWhatCompletesEachTreatment) {
    for (const Treatment& t : kTreatments) {
        SCOPED_TRACE(std::string(t.scene) + " " + t.tool);
        Painting p(t);
        const std::vector<float> rows = p.Rows();
        ASSERT_GE(rows.size(), 2u);
        const std::vector<float> top(rows.begin(), rows.begin() + rows.size() / 2);
        p.PickUpTo(rows.front());
        p.Cover(top);
        EXPECT_TRUE(p.tool->activeInHierarchy()) << "half the layer is not enough";
        const float coverage = p.mask->CoverageIn(p.area);
        const float done = t.paintsOn ? coverage : 1.0f - coverage;
        EXPECT_GT(done, 0.25f);
        EXPECT_LT(done, 0.75f);
        p.Cover(std::vector<float>(rows.begin() + rows.size() / 2, rows.end()));
        p.tw.Release();
        p.tw.Step();
        EXPECT_FALSE(p.tool->activeInHierarchy()) << "the whole layer gone over completes it";
        EXPECT_EQ(p.mask->Coverage(), t.paintsOn ? 1.0f : 0.0f);
    }
}

// A tapped tool goes over the layer patch by patch and paints as it goes: most of the layer
// is painted by the time the treatment is complete.
TEST(Paint, ATappedToolPaintsTheLayerAsItGoesOverIt) {
    for (const Treatment& t : kTreatments) {
        SCOPED_TRACE(std::string(t.scene) + " " + t.tool);
        Painting p(t);
        p.tw.Tap(GripOf(p.tool));
        float before = t.paintsOn ? 0.0f : 1.0f;
        for (int frame = 0; frame < 60 * 30 && p.tool->activeInHierarchy(); ++frame) {
            before = p.mask->CoverageIn(p.area);
            p.tw.Step();
        }
        ASSERT_FALSE(p.tool->activeInHierarchy()) << "the tapped tool finished";
        if (t.paintsOn)
            EXPECT_GT(before, 0.7f) << "painted as it went, before the last contact";
        else
            EXPECT_LT(before, 0.3f) << "wiped as it went, before the last contact";
        EXPECT_EQ(p.mask->Coverage(), t.paintsOn ? 1.0f : 0.0f);
    }
}

}  // namespace
}  // namespace henna::game
