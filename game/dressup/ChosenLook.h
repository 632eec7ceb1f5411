// ChosenLook: putting a choice made in an earlier scene back on a character.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace henna::game {

/// True when `index` is a valid position in a table of `size` entries.
[[nodiscard]] inline bool InTable(int32_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

/// Shows sprite `index` of `sprites` on `slot`. Nothing happens when the slot is unset or the
/// index lies outside the table. With `enable`, the slot is also turned on (even when the
/// table entry is empty); without it, an empty entry leaves the slot alone.
inline void ShowChosenSprite(Image* slot, const std::vector<Sprite>& sprites, int32_t index,
                             bool enable) {
    if (!slot || !InTable(index, sprites.size())) return;
    const Sprite& picture = sprites[static_cast<std::size_t>(index)];
    if (!picture.empty()) slot->sprite = picture;
    if (enable) slot->SetEnabled(true);
}

}  // namespace henna::game
