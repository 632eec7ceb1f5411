// The treatment table of tool dragging: what one beginning contact between a tool and a target
// does, chosen by the pair (target tag, tool tag), when the treatment is complete, and which
// task scenes hear of it. The one place where tools and targets are paired.
#pragma once

#include <array>
#include <string_view>

namespace henna::game {

/// What one contact does to the target.
enum class DragEffect {
    Pluck,        ///< count; the target's collider off; its rigid body falls
    Remove,       ///< count; the target hidden
    PlaceSlices,  ///< the target's collider off; its first child shown
    Colour,       ///< the target image white with alpha + step (not clamped)
};

/// When the treatment is complete, tested after the effect.
enum class DragDone {
    Counted,     ///< counted contacts reach `totalTriggers`
    Always,      ///< the first contact
    AlphaFull,   ///< alpha just written >= 1
    AlphaEmpty,  ///< alpha just written <= 0
};

/// Tells a task scene that its treatment is done; false when that scene is not running.
using TellTaskScene = bool (*)();

struct DragRow {
    std::string_view targetTag;
    std::string_view toolTag;
    DragEffect effect;
    float alphaStep;     ///< Colour rows only
    bool hideWhenEmpty;  ///< Colour rows: hide the target once its alpha is 0 or below
    DragDone done;
    std::array<TellTaskScene, 2> scenes;  ///< asked in order; the first running one is told
};

/// The first row for the pair, in table order, or nullptr when the pair does nothing.
[[nodiscard]] const DragRow* FindDragRow(std::string_view targetTag, std::string_view toolTag);

}  // namespace henna::game
