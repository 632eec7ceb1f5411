// DressUpScene: the one base of the four dress-up controllers (makeup, jewelry, bride's
// dressing, groom's dressing). The selection and unlock rules live here, once.
//
// A controller describes itself with data and adds only what is its own:
//
//   class GirlJewelry final : public DressUpScene {
//   public:
//       GirlJewelry() : DressUpScene(kFrame, kRules) {
//           AddCategory({.tab = 1, .name = "Bindi", .scroller = &jewelryElements.bindiScroller,
//                        .list = &bindiList, .stored = [](SaveData& s) -> auto& {...},
//                        .runState = &GameManager::selectedBindi, .sprites = &headBindies,
//                        .target = &jewelryElements.girlBindi, .done = &bindiDone,
//                        .required = true});
//           ...
//       }
//   protected:
//       FrameLinks Links() override { return LinksOf(jewelryElements); }
//       FamilyLinks Family() override { return FamilyLinksOf(jewelryElements); }
//   };
//
// - The category table (tab number, scroller, list, stored lock list, run-state field,
//   sprites and target image or switched images, done flag, required for completion) is
//   built in the constructor, in tab order; sync and badge refresh walk it in that order.
// - `DressUpRules` holds what differs in the shared rules: the delay before the next button,
//   the completion extras (blink, coin bonus), and when the badges are refreshed.
// - Hooks: `RestoreEarlierChoices()` (between sync and badge refresh at start),
//   `AfterSync()` (before the single save at start), `AfterSetUp()`, `BeforeSubscribe()`,
//   `BeforeVideoUnlock()` and `AfterRewardPaid()`; `ShowScrollers` is virtual.
// - While enabled, the controller listens to the ad service's rewarded-video event.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ads/KelvaneSDK.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/Scenes.h"
#include "game/dressup/CoinFlyOut.h"
#include "game/dressup/ItemCatalogue.h"
#include "game/dressup/ItemList.h"
#include "game/story/StoryScene.h"
#include "game/ui_anim/Toast.h"

namespace henna::game {

/// One category of a dress-up scene. Pointers point into the controller itself.
struct DressUpCategory {
    int32_t tab = 0;                      ///< tab number = value of the scene's SelectedItem
    const char* name = "";                ///< name of that SelectedItem value
    Ref<GameObject>* scroller = nullptr;  ///< the scroller carrying the ItemList
    Ref<ItemList>* list = nullptr;        ///< kept by the sync; unset: the category is inert
    std::vector<bool>& (*stored)(SaveData&) = nullptr;  ///< stored lock list (true = locked)
    int32_t GameManager::*runState = nullptr;           ///< where the worn index goes
    std::vector<Sprite>* sprites = nullptr;             ///< picture per item, put on `target`
    Ref<Image>* target = nullptr;                       ///< the slot on the character
    std::vector<Ref<Image>>* images = nullptr;          ///< instead of sprites: one image per item
    bool* done = nullptr;                               ///< set on the first press in the category
    bool required = false;                              ///< needed for the completion check
};

/// What differs between the family members in the shared rules.
struct DressUpRules {
    float revealDelay = 2.0f;            ///< seconds before the next button shows
    bool blinkOnCompletion = false;      ///< start `EyeBlink` when the check fires
    bool bonusOnCompletion = false;      ///< `TaskEffect(true)` when the check fires
    bool refreshAfterPayment = false;    ///< badges refreshed right after a coin payment
    bool refreshAfterSelect = false;     ///< badges refreshed at the end of every selection
    bool refreshAfterTabChange = false;  ///< badges refreshed after every tab change
};

/// The family's objects in a controller's elements record (each may be null).
struct FamilyLinks {
    Ref<GameObject>* sidePanel = nullptr;
    Ref<GameObject>* notEnoughPanel = nullptr;
};

/// The family links of an elements record.
template <class Elements>
FamilyLinks FamilyLinksOf(Elements& e) {
    FamilyLinks links;
    if constexpr (requires { e.sidePanel; }) links.sidePanel = &e.sidePanel;
    if constexpr (requires { e.notEnoughPanel; }) links.notEnoughPanel = &e.notEnoughPanel;
    return links;
}

class DressUpScene : public StoryScene {
  public:
    /// Coins a finished free-coins video pays, straight into the record.
    static constexpr int32_t kVideoCoins = 500;

    /// `frame` and `rules` must outlive the controller (static constants of its class).
    DressUpScene(const StorySceneInfo& frame, const DressUpRules& rules)
        : StoryScene(frame), rules_(rules) {}

    Ref<AudioSource> itemClickSFX;   ///< tab pressed
    Ref<AudioSource> itemSelectSFX;  ///< item pressed
    Ref<AudioSource> purchaseSFX;    ///< item bought or video paid
    Ref<CoinFlyOut> purchaseFlyOut;  ///< shows the price leaving for the counter on a purchase
    /// Says what a free-coins video paid ("+500 coins"); the coins fly to the counter from it.
    Ref<Toast> rewardToast;

    // Run-time state, reset with the scene.
    int32_t selectedIndex = 0;                 ///< index of the item button pressed last
    int32_t selectedItem = 0;                  ///< tab shown now (scene's SelectedItem), 0 = None
    RewardType rewardType = RewardType::none;  ///< what the next finished video pays
    bool allDone = false;                      ///< the completion check has fired

    /// The family's configured sounds; a controller's `visit` calls it with `visitFrame`.
    template <class V>
    void visitFamily(V& v) {
        v("itemClickSFX", itemClickSFX);
        v("itemSelectSFX", itemSelectSFX);
        v("purchaseSFX", purchaseSFX);
        v("purchaseFlyOut", purchaseFlyOut);
        v("rewardToast", rewardToast);
    }

    /// Tab button: hides every list, then shows tab `scrollerIndex` (1..N) and selects it.
    virtual void ShowScrollers(int scrollerIndex);
    /// Item button (after `selectedIndex` was set): wear, buy, or ask for a video.
    void SelectItem(int index);
    /// Asks the ad service for a rewarded video, if the service exists.
    void CheckVideoStatus();
    /// Free-coins button: the next finished video pays coins.
    void GetRewardedCoins();
    /// Pays the video asked for: the pending item, or the free coins (said by the toast, the
    /// coins flying from it to the counter).
    void OnRewardedVideoComplete(bool result);

    /// Syncs every category against its stored lock list, binds the buttons, saves once.
    void SetInitialProps();
    /// Refreshes the lock badges (and the dressing highlight) of every category with a list.
    /// The highlight marks the item worn in each category in this visit, and only that: a
    /// category where nothing has been put on yet shows no chosen item.
    void GetItemsInfo();

    void OnEnable() override;
    void OnDisable() override;

    /// The category of tab `tab`, or nullptr.
    [[nodiscard]] const DressUpCategory* Category(int32_t tab) const;
    [[nodiscard]] const std::vector<DressUpCategory>& categories() const { return categories_; }
    /// The item put on in tab `tab` in this visit, or -1 when none has been yet.
    [[nodiscard]] int32_t WornIndex(int32_t tab) const;

  protected:
    void AddCategory(const DressUpCategory& category) {
        categories_.push_back(category);
        worn_.push_back(-1);
    }
    /// Sets the chosen-button looks used by the badge refresh (the dressing scenes).
    void SetHighlightSprites(const Sprite* defaultLook, const Sprite* selectedLook) {
        defaultLook_ = defaultLook;
        selectedLook_ = selectedLook;
    }

    /// The shared completion check; the scenes expose it under their own names.
    void CheckCompletion();

    /// Start set-up: sync, the scene's restoring, badge refresh, then `AfterSetUp`.
    void SetUpScene() override;
    virtual FamilyLinks Family() = 0;
    virtual void RestoreEarlierChoices() {}
    virtual void AfterSync() {}
    virtual void AfterSetUp() {}
    /// When enabled, before the handler is attached (only while the ad service exists).
    virtual void BeforeSubscribe() {}
    /// A paid video is about to unlock an item of `category`.
    virtual void BeforeVideoUnlock(const DressUpCategory& /*category*/) {}
    /// At the very end of paying a video.
    virtual void AfterRewardPaid() {}

    /// Puts item `index` of `category` on the character (index already written).
    void Wear(const DressUpCategory& category, int index);
    /// Enables image `index` of `images` and disables the others; `TaskEffect(false)` when
    /// the chosen one is turned on.
    void SwitchImages(std::vector<Ref<Image>>& images, int32_t index);
    [[nodiscard]] static ItemList* ListOf(const DressUpCategory& category);
    static void Play(const Ref<AudioSource>& sound);

  private:
    void BuyWithCoins(const DressUpCategory& category, int index);

    const DressUpRules& rules_;
    std::vector<DressUpCategory> categories_;
    std::vector<int32_t> worn_;  ///< per category: the item put on in this visit, or -1
    const Sprite* defaultLook_ = nullptr;
    const Sprite* selectedLook_ = nullptr;
    Ref<KelvaneSDK> subscribedTo_;
    int subscription_ = 0;
};

}  // namespace henna::game
