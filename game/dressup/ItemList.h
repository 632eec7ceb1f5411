// ItemList: the catalogue of one dress-up category, configured on the category's scroller.
//
// The index of an entry is the item's index everywhere: in the stored lock list, in the
// scene's sprite table, in the run-state field of the category and in the button handler.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/dressup/ItemInfo.h"

namespace henna::game {

/// One catalogue item. When both unlock ways are set, the video wins.
struct ItemValues {
    Ref<ItemInfo> itemInfo;     ///< the item's button
    bool isLocked = false;      ///< configured: initial state; while the scene runs: current state
    bool videoUnlock = false;   ///< a locked item opens with a rewarded video
    bool coinsUnlock = false;   ///< a locked item opens by paying `requiredCoins`
    int32_t requiredCoins = 0;  ///< price in coins

    template <class V>
    void visit(V& v) {
        v("itemInfo", itemInfo);
        v("isLocked", isLocked);
        v("videoUnlock", videoUnlock);
        v("coinsUnlock", coinsUnlock);
        v("requiredCoins", requiredCoins);
    }
};

/// The items of one category in display order; no behaviour of its own.
class ItemList final : public Component {
  public:
    std::vector<ItemValues> itemValues;

    template <class V>
    void visit(V& v) {
        v("itemValues", itemValues);
    }
};

}  // namespace henna::game
