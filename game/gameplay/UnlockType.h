// Shared bits of the level framework's catalogues: how a locked entry is offered, and the
// edit-time rule that keeps `isCoinBased` in step with it.
#pragma once

#include "engine/scene/Enums.h"

namespace henna::game {

/// How a locked character or special level is offered (numbers as the scene files hold them).
enum class LevelUnlockType : int { none = 0, withCoins = 2 };

/// Edit-time consistency of a catalogue entry with `isLocked`, `unlockType`, `isCoinBased`.
template <class Entry>
void UnlockTypeChanged(Entry& entry) {
    entry.isCoinBased = entry.unlockType == LevelUnlockType::withCoins;
}
template <class Entry>
void IsLockedChanged(Entry& entry) {
    if (entry.isLocked)
        entry.unlockType = LevelUnlockType::none;
    else
        entry.isCoinBased = false;
}

}  // namespace henna::game

namespace henna {
template <>
struct EnumNames<game::LevelUnlockType> {
    static constexpr EnumEntry entries[] = {{"none", 0}, {"withCoins", 2}};
};
}  // namespace henna
