// ChosenLook: putting a choice made in an earlier scene back on a character.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"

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

/// Shows the makeup and jewelry chosen earlier (lashes, shade, blush, lipstick, bindi,
/// earrings, nose pin, necklace) on a bride whose scene has those slots and picture tables,
/// in that order, enabling each dressed slot.
template <class Elements, class Pictures, class Run>
void ShowChosenMakeupAndJewelry(const Elements& e, const Pictures& p, const Run& run) {
    ShowChosenSprite(e.eyeLash.get(), p.eyeLashes, run.selectedLash, true);
    ShowChosenSprite(e.eyeShade.get(), p.eyeShades, run.selectedShade, true);
    ShowChosenSprite(e.faceBlash.get(), p.faceBlashes, run.selectedBLash, true);
    ShowChosenSprite(e.lipStick.get(), p.lipSticks, run.selectedLipstick, true);
    ShowChosenSprite(e.girlBindi.get(), p.headBindies, run.selectedBindi, true);
    ShowChosenSprite(e.girlEarrings.get(), p.earRings, run.selectedEarrings, true);
    ShowChosenSprite(e.girlNosepin.get(), p.nosePins, run.selectedNosepin, true);
    ShowChosenSprite(e.girlNeckless.get(), p.necklesses, run.selectedNeckless, true);
}

}  // namespace henna::game
