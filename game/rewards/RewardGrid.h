// RewardGrid: where the daily reward window puts its day cells.
//
// Days fill rows of `columns` grid columns left to right; the last day may span several
// columns (the week's big reward gets a wider cell) and starts a new row when it does not fit
// the current one. The grid is centred on its group and every row on its middle, so a short
// last row sits in the centre.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace henna::game {

/// Cell centres, day 1 first, relative to the group's centre (y grows downwards).
/// `spacing` is the distance between the centres of neighbouring one-column cells.
[[nodiscard]] std::vector<Vec2> RewardCellPositions(int days, int columns, int lastDayColumns,
                                                    Vec2 spacing);

}  // namespace henna::game
