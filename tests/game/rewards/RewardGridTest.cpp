// Where the reward window's day cells go: rows of the grid, a wide last day, short rows
// centred.
#include "game/rewards/RewardGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace henna::game {
namespace {

// Checks the cell centres that RewardCellPositions returns for a number of days, columns and
// columns spanned by the last day. The test walks the table, compares counts before it indexes
// either list, then compares each x and y.
struct GridCase {
    const char* name;
    int days, columns, lastDayColumns;
    std::vector<Vec2> expected;
};

constexpr Vec2 kSpacing{112, 140};

// Positions are centres around the grid's middle: four columns 112 apart start at -1.5 * 112 =
// -168, two rows sit at -70 and 70. A two-column last day lies between its columns: (56 + 168) / 2
// = 112.
const GridCase kGrids[] = {
    {"AWeekOfEqualCellsCentresTheShortRow",
     7,
     4,
     1,
     {{-168, -70}, {-56, -70}, {56, -70}, {168, -70}, {-112, 70}, {0, 70}, {112, 70}}},
    {"AWideSeventhDayFillsTheSecondRowsLastTwoColumns",
     7,
     4,
     2,
     {{-168, -70}, {-56, -70}, {56, -70}, {168, -70}, {-168, 70}, {-56, 70}, {112, 70}}},
    {"AWideLastDayThatDoesNotFitStartsARowOfItsOwn",
     4,
     4,
     2,
     {{-112, -70}, {0, -70}, {112, -70}, {0, 70}}},
    {"ASpanWiderThanTheGridIsTheWholeRow", 2, 4, 9, {{0, -70}, {0, 70}}},
    {"NoColumnsMeansOneAColumn", 2, 0, 1, {{0, -70}, {0, 70}}},
    {"NoDaysNoCells", 0, 4, 2, {}},
};

TEST(RewardGrid, PlacesEveryDayCell) {
    for (const GridCase& c : kGrids) {
        SCOPED_TRACE(c.name);
        const std::vector<Vec2> got =
            RewardCellPositions(c.days, c.columns, c.lastDayColumns, kSpacing);
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE("day " + std::to_string(i + 1));
            EXPECT_FLOAT_EQ(got[i].x, c.expected[i].x);
            EXPECT_FLOAT_EQ(got[i].y, c.expected[i].y);
        }
    }
}

}  // namespace
}  // namespace henna::game
