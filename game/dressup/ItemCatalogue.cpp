// Catalogue sync and badge refresh of the dress-up categories.
#include "game/dressup/ItemCatalogue.h"

#include <string>

#include "engine/ui/Image.h"

namespace henna::game {

// Growing must come before copying, because the copy loop reads stored[i] for every item. With
// stored {false} and three items configured true, true, false, the record becomes {false, true,
// false} and item 0 opens unlocked. Call it once per scene start, as each call adds another
// handler to the buttons.
ItemList* SyncCategory(GameObject* scroller, std::vector<bool>& stored,
                       const std::function<void(int)>& onPress) {
    ItemList* list = scroller ? scroller->GetComponent<ItemList>() : nullptr;
    if (!list) return nullptr;
    auto& items = list->itemValues;
    // Grow with the configured states of items new to the record.
    for (std::size_t i = stored.size(); i < items.size(); ++i)
        stored.push_back(items[i].isLocked);
    // The record wins for every item it knew.
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].isLocked = stored[i];
    for (std::size_t i = 0; i < items.size(); ++i) {
        ItemInfo* info = items[i].itemInfo.get();
        Button* button = info ? info->item_UI.itemBtn.get() : nullptr;
        if (!button) continue;
        const int index = static_cast<int>(i);
        // Both captures are copies, so the handler stays valid after this call and its loop have
        // ended.
        button->AddListener([onPress, index] { onPress(index); });
    }
    return list;
}

namespace {

// Changes nothing unless both sprites are set. An index of -1 matches no item, so every button
// gets the default look.
void Highlight(const ItemValues& item, int index, const ItemHighlight& highlight) {
    if (!highlight.defaultSprite || !highlight.selectedSprite) return;
    if (highlight.defaultSprite->empty() || highlight.selectedSprite->empty()) return;
    ItemInfo* info = item.itemInfo.get();
    Button* button = info ? info->item_UI.itemBtn.get() : nullptr;
    Image* look = button ? button->image() : nullptr;
    if (!look) return;
    look->sprite =
        index == highlight.selectedIndex ? *highlight.selectedSprite : *highlight.defaultSprite;
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

// Draws from isLocked as it stands, so call it again after a lock or the selection changes.
void RefreshBadges(ItemList& list, const ItemHighlight* highlight) {
    for (std::size_t i = 0; i < list.itemValues.size(); ++i) {
        const ItemValues& item = list.itemValues[i];
        if (highlight) Highlight(item, static_cast<int>(i), *highlight);
        ItemInfo* info = item.itemInfo.get();
        if (!info) continue;
        const Item_UI& ui = info->item_UI;
        // The order of the branches decides: a locked item with both videoUnlock and coinsUnlock
        // shows only the video badge.
        if (!item.isLocked) {
            SetShown(ui.videoBtn, false);
            SetShown(ui.coinSlot, false);
        } else if (item.videoUnlock) {
            SetShown(ui.videoBtn, true);
            SetShown(ui.coinSlot, false);
        } else if (item.coinsUnlock) {
            SetShown(ui.videoBtn, false);
            SetShown(ui.coinSlot, true);
            // The price is written only when the badge that holds it is set.
            if (ui.coinSlot) {
                if (Text* price = ui.unlockCoins.get())
                    price->text = std::to_string(item.requiredCoins);
            }
        }
    }
}

}  // namespace henna::game
