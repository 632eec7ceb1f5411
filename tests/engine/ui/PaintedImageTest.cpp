// The paint mask: soft round stamps, strokes without gaps, wiping, and the record of which
// cells changed that renderers update their pictures from.
#include "engine/ui/PaintedImage.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace henna {
namespace {

// A 200 x 100 layer whose top left corner is the canvas origin: 50 x 25 cells of 4 points.
struct Layer {
    Layer() {
        GameObject* o = tw.Create("Layer");
        o->transform().SetPosition({100, 50, 0});
        o->transform().SetSize({200, 100});
        paint = o->AddComponent<PaintedImage>();
        tw.Step();
    }
    TestWorld tw;
    PaintedImage* paint = nullptr;
};

TEST(PaintedImage, TheMaskCoversTheObjectsRectangleAndStartsClear) {
    Layer l;
    EXPECT_EQ(l.paint->maskWidth(), 50);
    EXPECT_EQ(l.paint->maskHeight(), 25);
    EXPECT_EQ(l.paint->Coverage(), 0.0f);
}

TEST(PaintedImage, AStampPaintsASoftRoundSpotAndNothingElse) {
    Layer l;
    l.paint->Stamp({100, 50}, 20, true);
    EXPECT_EQ(l.paint->At({100, 50}), 255);
    EXPECT_EQ(l.paint->At({108, 50}), 255) << "full strength inside";
    const uint8_t edge = l.paint->At({116, 50});
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255) << "the rim fades";
    EXPECT_EQ(l.paint->At({124, 50}), 0) << "outside the radius";
    EXPECT_EQ(l.paint->At({100, 74}), 0);
    EXPECT_EQ(l.paint->At({10, 10}), 0);
    // A fainter stamp over it never takes paint away.
    l.paint->Stamp({116, 50}, 4, true);
    EXPECT_GE(l.paint->At({116, 50}), edge);
}

TEST(PaintedImage, AStrokeLeavesNoGapsAndWipingTakesThePaintOff) {
    Layer l;
    l.paint->Stroke({20, 50}, {180, 50}, 10, true);
    for (float x = 20; x <= 180; x += 2)
        EXPECT_EQ(l.paint->At({x, 50}), 255) << x;
    EXPECT_EQ(l.paint->At({100, 70}), 0);
    // Half of it wiped again, in one long stroke.
    l.paint->Stroke({20, 50}, {100, 50}, 12, false);
    for (float x = 20; x <= 96; x += 2)
        EXPECT_EQ(l.paint->At({x, 50}), 0) << x;
    EXPECT_EQ(l.paint->At({150, 50}), 255);
    // However long the line, a stroke spends at most its share of stamps.
    const uint64_t before = l.paint->revision();
    l.paint->Stroke({0, 20}, {200, 80}, 6, true);
    EXPECT_LE(l.paint->revision() - before,
              static_cast<uint64_t>(PaintedImage::kMaxStampsPerStroke));
}

TEST(PaintedImage, OnlyChangesAreRevisionsAndTheyNameTheCellsTheyTouched) {
    Layer l;
    const uint64_t start = l.paint->revision();
    l.paint->Stamp({-50, -50}, 20, true);  // off the layer
    l.paint->Fill(0.0f);                   // already clear
    EXPECT_EQ(l.paint->revision(), start);
    EXPECT_TRUE(l.paint->ChangedSince(start).empty());

    l.paint->Stamp({20, 20}, 8, true);
    const MaskCells first = l.paint->ChangedSince(start);
    EXPECT_FALSE(first.empty());
    EXPECT_LE(first.x1, 8);
    EXPECT_LE(first.y1, 8);
    const uint64_t mid = l.paint->revision();
    l.paint->Stamp({180, 80}, 8, true);
    const MaskCells second = l.paint->ChangedSince(mid);
    EXPECT_GE(second.x0, 40) << "only the second stamp's cells";
    const MaskCells both = l.paint->ChangedSince(start);
    EXPECT_LE(both.x0, first.x0);
    EXPECT_GE(both.x1, second.x1);

    // A reader too many revisions behind is told to take the whole mask.
    for (int i = 0; i < 100; ++i)
        l.paint->Stamp({static_cast<float>(2 * i), 50}, 3, i % 2 == 0);
    const MaskCells all = l.paint->ChangedSince(start);
    EXPECT_EQ(all.x0, 0);
    EXPECT_EQ(all.y0, 0);
    EXPECT_EQ(all.x1, 50);
    EXPECT_EQ(all.y1, 25);
}

TEST(PaintedImage, FillAndCoverage) {
    Layer l;
    l.paint->Fill(1.0f);
    EXPECT_EQ(l.paint->Coverage(), 1.0f);
    l.paint->Stroke({0, 50}, {200, 50}, 60, false);
    EXPECT_LT(l.paint->Coverage(), 0.3f);
    l.paint->Fill(0.0f);
    l.paint->Stroke({0, 25}, {200, 25}, 40, true);  // the top half
    EXPECT_GT(l.paint->CoverageIn({{100, 25}, {200, 50}}), 0.9f);
    EXPECT_EQ(l.paint->CoverageIn({{100, 90}, {200, 20}}), 0.0f);
}

// Stamps are put on the mask only when it is read: a mask read once at the end is the mask
// read after every stroke, and what changed meanwhile is still named to a renderer behind.
TEST(PaintedImage, StampsReadLateMakeTheSameMaskAsStampsReadAtOnce) {
    Layer eager, late;
    const uint64_t lateStart = late.paint->revision();
    struct Line {
        Vec2 from, to;
        float radius;
        bool reveal;
    };
    const Line lines[] = {
        {{20, 50}, {180, 50}, 10, true},   {{60, 10}, {60, 90}, 14, true},
        {{40, 50}, {120, 50}, 6, false},   {{0, 0}, {200, 100}, 9, true},
        {{150, 20}, {150, 80}, 20, false},
    };
    for (const Line& line : lines) {
        eager.paint->Stroke(line.from, line.to, line.radius, line.reveal);
        (void)eager.paint->At(line.from);  // a reader after every stroke
        late.paint->Stroke(line.from, line.to, line.radius, line.reveal);
    }
    EXPECT_EQ(late.paint->mask(), eager.paint->mask());
    const MaskCells changed = late.paint->ChangedSince(lateStart);
    EXPECT_EQ(changed.x0, 0);
    EXPECT_EQ(changed.x1, 50) << "the strokes reached both sides";

    // A fill covers stamps not yet read, and tells a reader to take the whole mask again.
    const uint64_t beforeFill = late.paint->revision();
    late.paint->Stroke({20, 20}, {80, 80}, 10, false);  // a wipe the fill must cover
    late.paint->Fill(1.0f);
    EXPECT_EQ(late.paint->Coverage(), 1.0f);
    const MaskCells all = late.paint->ChangedSince(beforeFill);
    EXPECT_EQ(all.x1 - all.x0, 50);
    EXPECT_EQ(all.y1 - all.y0, 25);
}

}  // namespace
}  // namespace henna
