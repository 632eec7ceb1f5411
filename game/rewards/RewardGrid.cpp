/*
 * Works in two passes: the first gives each day a row, a start column and a span while adding up
 * the row widths, the second turns them into centred points, which needs the final widths and row
 * count.
 */
#include "game/rewards/RewardGrid.h"

#include <algorithm>

namespace henna::game {

std::vector<Vec2> RewardCellPositions(int days, int columns, int lastDayColumns, Vec2 spacing) {
    std::vector<Vec2> out;
    if (days < 1) return out;
    const int perRow = std::max(1, columns);
    const int lastSpan = std::clamp(lastDayColumns, 1, perRow);
    struct Slot {
        int row, column, span;
    };
    std::vector<Slot> slots;
    std::vector<int> rowWidths{0};
    for (int day = 1; day <= days; ++day) {
        const int span = day == days ? lastSpan : 1;
        if (rowWidths.back() + span > perRow) rowWidths.push_back(0);
        slots.push_back({static_cast<int>(rowWidths.size()) - 1, rowWidths.back(), span});
        rowWidths.back() += span;
    }
    const float rows = static_cast<float>(rowWidths.size());
    for (const Slot& s : slots) {
        const float width = static_cast<float>(rowWidths[static_cast<std::size_t>(s.row)]);
        const float middle = static_cast<float>(s.column) + static_cast<float>(s.span) / 2.0f;
        // Example: 7 days, 4 columns, last span 2, spacing 110 by 140. Day 7 starts at column 2 of
        // a row 4 wide, so its middle is 3, x is (3 - 2) * 110 = 110 and y is (1 - 0.5) * 140 =
        // 70.
        out.push_back({(middle - width / 2.0f) * spacing.x,
                       (static_cast<float>(s.row) - (rows - 1) / 2.0f) * spacing.y});
    }
    return out;
}

}  // namespace henna::game
