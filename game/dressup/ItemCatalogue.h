// ItemCatalogue: matching a category's catalogue against its stored lock list, wiring its
// item buttons, and refreshing the lock badges (plus the dressing scenes' highlight).
//
// Stored lock lists hold true while an item is LOCKED. They only ever grow: entries past the
// end of the catalogue belong to items a later version may add back, so they are kept.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/media/Sprite.h"
#include "game/dressup/ItemList.h"

namespace henna::game {

/// Syncs one category when its scene starts: takes the scroller's ItemList (nullptr when the
/// scroller is unset or has none: the category is inert), appends the configured lock state
/// of every item the stored list does not know yet, copies the stored states onto the
/// catalogue, and adds to every item button a handler calling `onPress(index)`.
ItemList* SyncCategory(GameObject* scroller, std::vector<bool>& stored,
                       const std::function<void(int)>& onPress);

/// The chosen-button look of the dressing scenes; both sprites must be set to apply.
struct ItemHighlight {
    const Sprite* defaultSprite = nullptr;
    const Sprite* selectedSprite = nullptr;
    int selectedIndex = 0;  ///< the button with the selected look; -1: none
};

/// Shows each item's lock badge: video badge for video items, coin badge with the price for
/// coin items, neither when unlocked; a locked item with no unlock way keeps what the scene
/// configured. With `highlight`, the button at its index gets the selected look first.
void RefreshBadges(ItemList& list, const ItemHighlight* highlight = nullptr);

}  // namespace henna::game
