// The dress-up family's shared rules: tabs, choosing, wearing, buying, videos, completion.
#include "game/dressup/DressUpScene.h"

#include "engine/i18n/Translate.h"
#include "game/core/CoinMath.h"
#include "game/core/ZNT_SaveLoad.h"

namespace henna::game {

void DressUpScene::Play(const Ref<AudioSource>& sound) {
    if (AudioSource* s = sound.get()) s->Play();
}

ItemList* DressUpScene::ListOf(const DressUpCategory& category) {
    return category.list ? category.list->get() : nullptr;
}

// The pointer leads into categories_ itself, so adding a category may invalidate it. SelectItem
// depends on it being an element of that vector and not a copy.
const DressUpCategory* DressUpScene::Category(int32_t tab) const {
    for (const auto& c : categories_) {
        if (c.tab == tab) return &c;
    }
    return nullptr;
}

// The sync has to come first: it fills the list refs, and until then ListOf gives null and
// GetItemsInfo skips the category.
void DressUpScene::SetUpScene() {
    SetInitialProps();
    RestoreEarlierChoices();
    GetItemsInfo();
    AfterSetUp();
}

void DressUpScene::SetInitialProps() {
    SaveData& record = SaveData::Instance();
    Ref<DressUpScene> self(this);
    const auto onPress = [self](int index) {
        if (DressUpScene* scene = self.get()) {
            // The index is kept because a locked video item is paid for later:
            // OnRewardedVideoComplete reads selectedIndex to know which item to unlock.
            scene->selectedIndex = index;
            scene->SelectItem(index);
        }
    };
    for (auto& c : categories_) {
        if (!c.list) continue;
        GameObject* scroller = c.scroller ? c.scroller->get() : nullptr;
        // A category without a stored lock list gets an empty list ref here, and from then on the
        // badge refresh and SelectItem pass over it.
        ItemList* list = c.stored ? SyncCategory(scroller, c.stored(record), onPress) : nullptr;
        *c.list = Ref<ItemList>(list);
    }
    AfterSync();
    ZNT_SaveLoad::SaveProgress();
}

// worn_ runs parallel to categories_, one entry added with each category, so a position in one is
// valid in the other.
int32_t DressUpScene::WornIndex(int32_t tab) const {
    for (std::size_t i = 0; i < categories_.size(); ++i) {
        if (categories_[i].tab == tab) return worn_[i];
    }
    return -1;
}

void DressUpScene::GetItemsInfo() {
    // Highlighting needs both looks. With either one unset, the badges are still refreshed, but
    // without a highlight.
    const bool highlighting = defaultLook_ && selectedLook_;
    for (std::size_t i = 0; i < categories_.size(); ++i) {
        ItemList* list = ListOf(categories_[i]);
        if (!list) continue;
        // The tick and frame say what she wears: not the last button pressed (a locked item
        // that was not bought, a video not yet watched), nor the first before anything is on.
        const ItemHighlight highlight{defaultLook_, selectedLook_, worn_[i]};
        RefreshBadges(*list, highlighting ? &highlight : nullptr);
    }
}

void DressUpScene::ShowScrollers(int scrollerIndex) {
    Play(itemClickSFX);
    const FamilyLinks links = Family();
    GameObject* side = Linked(links.sidePanel);
    if (side) side->SetActive(false);
    for (const auto& c : categories_) {
        if (GameObject* s = Linked(c.scroller)) s->SetActive(false);
    }
    if (side) side->SetActive(true);
    // For a tab number not in the table, the scrollers stay hidden and selectedItem keeps its
    // previous value, so item presses would still go to the earlier tab.
    if (const DressUpCategory* c = Category(scrollerIndex)) {
        selectedItem = c->tab;
        if (GameObject* s = Linked(c->scroller)) s->SetActive(true);
    }
    if (rules_.refreshAfterTabChange) GetItemsInfo();
}

// An unlocked item is worn at once, a locked one leads to a video request or a purchase. Both of
// those come back here once the item is unlocked, and that second pass puts it on.
void DressUpScene::SelectItem(int index) {
    Play(itemSelectSFX);
    rewardType = RewardType::SelectionItem;
    const DressUpCategory* c = Category(selectedItem);
    ItemList* list = c ? ListOf(*c) : nullptr;
    if (list) {
        // Set before the lock is looked at, so a press on an item she cannot have yet also counts
        // towards completion.
        if (c->done) *c->done = true;
        // Buttons only produce indices of their own list; anything else is not an item.
        if (index >= 0 && static_cast<std::size_t>(index) < list->itemValues.size()) {
            const ItemValues& item = list->itemValues[static_cast<std::size_t>(index)];
            if (!item.isLocked) {
                if (c->runState) GameManager::Instance().*(c->runState) = index;
                // The distance from the start of the table is the category's slot: the second
                // category added gives 1, so worn_[1] takes the index.
                worn_[static_cast<std::size_t>(c - categories_.data())] = index;
                Wear(*c, index);
            } else if (item.videoUnlock) {
                CheckVideoStatus();
            } else if (item.coinsUnlock) {
                // A successful purchase runs SelectItem again inside this call, so CheckCompletion
                // below is reached twice; allDone keeps it from firing a second time.
                BuyWithCoins(*c, index);
            }
        }
        CheckCompletion();
    }
    RefreshCoinDisplay();
    if (rules_.refreshAfterSelect) GetItemsInfo();
}

// Switched images take precedence over sprites. In the sprite case an index outside the table, an
// empty picture or an unset target leaves the character as she is, without a TaskEffect.
void DressUpScene::Wear(const DressUpCategory& c, int index) {
    if (c.images) {
        SwitchImages(*c.images, index);
        return;
    }
    if (!c.sprites || index < 0 || static_cast<std::size_t>(index) >= c.sprites->size()) return;
    const Sprite& picture = (*c.sprites)[static_cast<std::size_t>(index)];
    Image* target = Linked(c.target);
    if (picture.empty() || !target) return;
    target->SetEnabled(true);
    target->sprite = picture;
    TaskEffect(false);
}

// An index that matches no position, such as -1, turns the whole set off and brings no TaskEffect.
void DressUpScene::SwitchImages(std::vector<Ref<Image>>& images, int32_t index) {
    for (std::size_t k = 0; k < images.size(); ++k) {
        Image* image = images[k].get();
        if (!image) continue;
        if (static_cast<int32_t>(k) == index) {
            image->SetEnabled(true);
            TaskEffect(false);
        } else {
            image->SetEnabled(false);
        }
    }
}

// Needs a category with a list and a stored lock list, and an index inside itemValues; SelectItem
// has checked the list and the index before calling.
void DressUpScene::BuyWithCoins(const DressUpCategory& c, int index) {
    SaveData& record = SaveData::Instance();
    ItemValues& item = ListOf(c)->itemValues[static_cast<std::size_t>(index)];
    if (!CanAffordCoins(record.Coins, item.requiredCoins)) {
        if (GameObject* panel = Linked(Family().notEnoughPanel)) panel->SetActive(true);
        return;
    }
    // The lock is kept twice: itemValues decides for the list on screen, the stored list is what
    // the save keeps. Both are cleared before SaveProgress, together with the coins, so one save
    // holds the whole purchase.
    item.isLocked = false;
    std::vector<bool>& stored = c.stored(record);
    if (static_cast<std::size_t>(index) < stored.size())
        stored[static_cast<std::size_t>(index)] = false;
    // The price is widened to 64 bits before it is negated, so the minus sign cannot overflow.
    // With 1000 coins and a price of 300, the record ends at 700.
    record.Coins = SaturatingAddCoins(record.Coins, -static_cast<int64_t>(item.requiredCoins));
    ZNT_SaveLoad::SaveProgress();
    if (rules_.refreshAfterPayment) GetItemsInfo();
    Play(purchaseSFX);
    CoinFlyOut* flyOut = purchaseFlyOut.get();
    if (const ItemInfo* button = item.itemInfo.get(); flyOut && button)
        flyOut->Launch(button->transform().position(), item.requiredCoins);
    // The item is unlocked now, so this call takes the wearing branch and cannot come back to
    // buying.
    SelectItem(index);
}

void DressUpScene::CheckVideoStatus() {
    if (KelvaneSDK* ads = KelvaneSDK::instance.get()) ads->ShowRewarderVideoAdVideoNetworkFirst();
}

void DressUpScene::GetRewardedCoins() {
    // Set before the video is asked for, since OnRewardedVideoComplete chooses what to pay by this
    // field. An item press afterwards sets it back to SelectionItem.
    rewardType = RewardType::Coins;
    CheckVideoStatus();
}

void DressUpScene::OnRewardedVideoComplete(bool /*result*/) {
    SaveData& record = SaveData::Instance();
    if (rewardType == RewardType::Coins) {
        record.Coins = SaturatingAddCoins(record.Coins, kVideoCoins);
        RefreshCoinDisplay();
        // Seen, not only counted: the payout says itself and its coins fly to the counter.
        if (Toast* toast = rewardToast.get()) {
            // TRANSLATORS: the toast after a free-coins video, {0} the coins it paid (500).
            toast->Show(Format(_("+{0} coins"), kVideoCoins));
            if (CoinFlyOut* flyOut = purchaseFlyOut.get()) {
                const GameObject* from = toast->panel.get();
                flyOut->LaunchEarned(
                    from ? from->transform().position() : toast->transform().position(),
                    kVideoCoins);
            }
        }
    }
    if (rewardType == RewardType::SelectionItem) {
        const DressUpCategory* c = Category(selectedItem);
        if (ItemList* list = c ? ListOf(*c) : nullptr) {
            BeforeVideoUnlock(*c);
            const auto i = static_cast<std::size_t>(selectedIndex);
            if (selectedIndex >= 0 && i < list->itemValues.size()) {
                list->itemValues[i].isLocked = false;
                std::vector<bool>& stored = c->stored(record);
                if (i < stored.size()) stored[i] = false;
            }
        }
        // With the lock cleared above, this pass wears the item as an ordinary press would,
        // including the run state and the completion check.
        SelectItem(selectedIndex);
    }
    // One save after both branches covers the coins paid or the lock opened.
    ZNT_SaveLoad::SaveProgress();
    GetItemsInfo();
    // Reset only after SelectItem has run, because SelectItem sets the field to SelectionItem
    // itself.
    rewardType = RewardType::none;
    Play(purchaseSFX);
    AfterRewardPaid();
}

// Fires at most once for each time allDone is cleared. Categories that are not required are left
// out of the check, whatever their done flag says.
void DressUpScene::CheckCompletion() {
    for (const auto& c : categories_) {
        if (c.required && !(c.done && *c.done)) return;
    }
    if (allDone) return;
    allDone = true;
    Ref<GameObject>* next = Links().nextBtn;
    // allDone is already set here, so when the next button is showing the check is spent: no
    // delayed reveal, blink or bonus follows.
    if (GameObject* button = Linked(next); button && button->activeInHierarchy()) return;
    StartCoroutine(DisableOrEnable(next ? *next : Ref<GameObject>{}, rules_.revealDelay, true));
    if (rules_.blinkOnCompletion) StartCoroutine(EyeBlink());
    if (rules_.bonusOnCompletion) TaskEffect(true);
}

void DressUpScene::OnEnable() {
    KelvaneSDK* ads = KelvaneSDK::instance.get();
    if (!ads) return;
    BeforeSubscribe();
    Ref<DressUpScene> self(this);
    // Kept so that OnDisable detaches from this same service, with the subscription number that it
    // gave out.
    subscribedTo_ = Ref<KelvaneSDK>(ads);
    subscription_ = ads->rewarderVideoEvent.Attach([self](bool result) {
        if (DressUpScene* scene = self.get()) scene->OnRewardedVideoComplete(result);
    });
}

void DressUpScene::OnDisable() {
    // Detach from the service attached to, even if a different one is live by now.
    if (KelvaneSDK* ads = subscribedTo_.get()) ads->rewarderVideoEvent.Detach(subscription_);
    // Cleared so that a second OnDisable without an OnEnable between them finds no service and
    // detaches nothing.
    subscribedTo_.reset();
    subscription_ = 0;
}

}  // namespace henna::game
