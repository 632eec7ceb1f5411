// ItemInfo: the parts of one item button in a dress-up list (press target, lock badges, price).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace henna::game {

/// The pieces of one item button; each may be left unset in the scene and is skipped then.
struct Item_UI {
    Ref<Button> itemBtn;       ///< pressed to choose the item
    Ref<GameObject> videoBtn;  ///< badge of items unlocked by a rewarded video
    Ref<GameObject> coinSlot;  ///< badge of items unlocked with coins
    Ref<Text> unlockCoins;     ///< the price, inside the coin badge

    template <class V>
    void visit(V& v) {
        v("itemBtn", itemBtn);
        v("videoBtn", videoBtn);
        v("coinSlot", coinSlot);
        v("unlockCoins", unlockCoins);
    }
};

/// Sits on each item button object and names its parts; no behaviour of its own.
class ItemInfo final : public Component {
  public:
    Item_UI item_UI;

    template <class V>
    void visit(V& v) {
        v("item_UI", item_UI);
    }
};

}  // namespace henna::game
