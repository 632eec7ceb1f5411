// GirlJewelry: categories and the restoring of the makeup scene's choices.
#include "game/dressup/GirlJewelry.h"

#include "game/core/ChosenLook.h"

namespace henna::game {
namespace {

// The constructor hands this frame to DressUpScene; the bonus of 1000 coins is twice the 500 of
// the makeup scene.
const StorySceneInfo kFrame{
    .coinBonus = 1000,
    .dingAtStart = false,
    .startAd = {true, 1, "Girl Jewelry"},
    .startEvent = {FrameEvent::Op::Started, "GirlJewelry:Started", "Started"},
    .leaveEvent = {FrameEvent::Op::Completed, "GirlJewelry:Completed", "Completed"},
    .interstitialOnLeaving = true,
};

// With bonusOnCompletion set, the completion check pays the bonus, so this class has no payment
// code of its own as GirlMakeup does.
const DressUpRules kRules{
    .revealDelay = 2.0f,
    .bonusOnCompletion = true,
    .refreshAfterPayment = true,
};

}  // namespace

// Registers one category per tab. Each entry holds pointers to members of this object, so those
// members must stay where they are while the categories are in use.
GirlJewelry::GirlJewelry() : DressUpScene(kFrame, kRules) {
    auto& e = jewelryElements;
    // The tab number must match the SelectedItem value of the same name. The lambda returns a
    // reference because SyncCategory appends to the stored lock list; a copy would lose the new
    // entries.
    AddCategory({.tab = 1, .name = "Bindi", .scroller = &e.bindiScroller, .list = &bindiList,
                 .stored = [](SaveData& s) -> auto& { return s.girlJewelryProps.bindiUnlocked;
}
, .runState = &GameManager::selectedBindi, .sprites = &headBindies, .target = &e.girlBindi,
  .done = &bindiDone, .required = true
}  // namespace henna::game
);
    AddCategory({.tab = 2, .name = "Earrings", .scroller = &e.earringsScroller,
                 .list = &earringsList,
                 .stored = [](SaveData& s) -> auto& { return s.girlJewelryProps.earringsUnlocked;
    }
    , .runState = &GameManager::selectedEarrings, .sprites = &earRings, .target = &e.girlEarrings,
      .done = &earringsDone, .required = true
    });
    AddCategory({.tab = 3, .name = "NosePin", .scroller = &e.nosepinScroller,
                 .list = &nosepinList,
                 .stored = [](SaveData& s) -> auto& { return s.girlJewelryProps.nosePinUnloched;
    }
    , .runState = &GameManager::selectedNosepin, .sprites = &nosePins, .target = &e.girlNosepin,
      .done = &nosePinDone, .required = true
    });
    AddCategory({.tab = 4, .name = "NeckLess", .scroller = &e.necklessScroller,
                 .list = &necklessList,
                 .stored = [](SaveData& s) -> auto& { return s.girlJewelryProps.necklessUnlocked;
    }
    , .runState = &GameManager::selectedNeckless, .sprites = &necklesses, .target = &e.girlNeckless,
      .done = &necklessDone, .required = true
    });
    }

    // Reads the choices from GameManager and runs through RestoreEarlierChoices. The hair index
    // must fit both _Hairs and longHairs, and its longHairs sprite must be set, though only the
    // _Hairs image is switched. With five images and three sprites, index 3 leaves the hair as it
    // is.
    void GirlJewelry::SetPreviousSelectedItems() {
        const GameManager& run = GameManager::Instance();
        const int32_t hair = run.selectedHairs;
        if (jewelryElements.girlHairs && InTable(hair, _Hairs.size()) &&
            InTable(hair, longHairs.size()) && !longHairs[static_cast<std::size_t>(hair)].empty())
            SwitchImages(_Hairs, hair);
        // Only the pictures change; whether each slot shows stays as the scene has it.
        ShowChosenSprite(jewelryElements.eyeLash.get(), eyeLashes, run.selectedLash, false);
        ShowChosenSprite(jewelryElements.eyeShade.get(), eyeShades, run.selectedShade, false);
        ShowChosenSprite(jewelryElements.faceBlash.get(), faceBlashes, run.selectedBLash, false);
        ShowChosenSprite(jewelryElements.lipStick.get(), lipSticks, run.selectedLipstick, false);
    }

    }  // namespace henna::game
