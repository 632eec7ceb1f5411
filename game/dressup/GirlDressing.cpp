// GirlDressing: categories, tab wiring and highlight, and the restoring of earlier choices.
#include "game/dressup/GirlDressing.h"

#include "engine/ui/Button.h"
#include "game/core/ChosenLook.h"

namespace henna::game {
namespace {

const StorySceneInfo kFrame{
    .coinBonus = 2000,
    .dingAtStart = false,
    .startAd = {true, 1, "Girl Dressing"},
    .startEvent = {FrameEvent::Op::Started, "GirlDressing:Started", "Started"},
    .leaveEvent = {FrameEvent::Op::Completed, "GirlDressing:Completed", "Completed"},
    .interstitialOnLeaving = true,
};

// refreshAfterSelect moves the highlight to the item just put on. refreshAfterPayment can stay
// off, because BuyWithCoins ends in SelectItem, which refreshes anyway. Blinking stays off by
// default.
const DressUpRules kRules{
    .revealDelay = 1.0f,
    .bonusOnCompletion = true,
    .refreshAfterSelect = true,
    .refreshAfterTabChange = true,
};

}  // namespace

// Builds the category table from pointers to this object's own members, so the table is good only
// for this instance. The tab numbers must follow the order of the children of selectionContent,
// since AfterSync and ShowScrollers work out a tab's number from its child position. Tabs 1 to 5
// are required for completion, 6 and 7 are not.
GirlDressing::GirlDressing() : DressUpScene(kFrame, kRules) {
    auto& e = dressingElements;
    AddCategory({.tab = 1, .name = "Dress", .scroller = &e.dressScroller, .list = &dressList,
                 .stored = [](SaveData& s) -> auto& { return s.girlDressingProps.dressUnlocked;
}
, .runState = &GameManager::selectedDress, .sprites = &girlDresses, .target = &e.girlDress,
  .done = &dressDone, .required = true
}  // namespace henna::game
);
    AddCategory({.tab = 2, .name = "Veil", .scroller = &e.veilScroller, .list = &veilList,
                 .stored = [](SaveData& s) -> auto& { return s.girlDressingProps.veilUnlocked;
    }
    , .runState = &GameManager::selectedVeil, .sprites = &girlVeils, .target = &e.girlVeil,
      .done = &veilDone, .required = true
    });
    AddCategory({.tab = 3, .name = "Purse", .scroller = &e.purseScroller, .list = &purseList,
                 .stored = [](SaveData& s) -> auto& { return s.girlDressingProps.purseUnlocked;
    }
    , .runState = &GameManager::selectedPurse, .sprites = &girlPurses, .target = &e.girlPurse,
      .done = &purseDone, .required = true
    });
    AddCategory({.tab = 4, .name = "Mala", .scroller = &e.malaScroller, .list = &malaList,
                 .stored = [](SaveData& s) -> auto& { return s.girlDressingProps.malaUnlocked;
    }
    , .runState = &GameManager::selectedMala, .sprites = &girlMalas, .target = &e.girlMala,
      .done = &malaDone, .required = true
    });
    AddCategory(
        {.tab = 5, .name = "Mangalsutar", .scroller = &e.mangalsutarScroller,
         .list = &managalsutarList,
         .stored = [](SaveData& s) -> auto& { return s.girlDressingProps.mangalsutarUnlocked;
    }
    , .runState = &GameManager::selectedMangalsutar, .sprites = &girlMangalsutars,
      .target = &e.girlMangalSutar, .done = &mangalsutarDone, .required = true
    });
    // Not required: a press still sets mehndiDone and puts the item on, but the completion check
    // does not wait for it.
    AddCategory({.tab = 6, .name = "Mehndi", .scroller = &e.mehndiScroller, .list = &mehndiList,
                 .stored = [](SaveData& s) -> auto& { return s.girlDressingProps.mehndiUnlocked;
    }
    , .runState = &GameManager::selectedMehndi, .sprites = &girlMehndies, .target = &e.girlMehndi,
      .done = &mehndiDone, .required = false
    });
    AddCategory({.tab = 7, .name = "Bangel", .scroller = &e.bangelScroller, .list = &bangelList,
                 .stored = [](SaveData& s) -> auto& { return s.girlDressingProps.bangelUnloched;
    }
    , .runState = &GameManager::selectedBangels, .sprites = &girlBangels, .target = &e.girlBangels,
      .done = &bangelDone, .required = false
    });
    // Addresses are handed over, not copies, so sprites assigned to these members after
    // construction are the ones the badge refresh uses.
    SetHighlightSprites(&defaultSprite, &selectedSprite);
    }

    // Gives each tab button a listener that opens its category. It runs from SetInitialProps,
    // after the lists are synced and before the save.
    void GirlDressing::AfterSync() {
        GameObject* tabs = dressingElements.selectionContent.get();
        if (!tabs) return;
        Ref<GirlDressing> self(this);
        for (std::size_t c = 0; c < tabs->childCount(); ++c) {
            Button* tab = tabs->child(c)->GetComponent<Button>();
            if (!tab) continue;
            // Child 0 opens tab 1. A child without a Button is skipped but still uses up its
            // number, so the tabs after it keep theirs. The number is captured by value, which
            // gives each listener its own.
            const int number = static_cast<int>(c) + 1;
            tab->AddListener([self, number] {
                if (GirlDressing* scene = self.get()) scene->ShowScrollers(number);
            });
        }
    }

    // Paints the tab buttons, then leaves the switching of scrollers and the badge refresh to the
    // base class.
    void GirlDressing::ShowScrollers(int scrollerIndex) {
        // The old index counted positions in the previous tab's list and means nothing in the new
        // one.
        selectedIndex = 0;
        GameObject* tabs = dressingElements.selectionContent.get();
        // The tab looks are used only as a pair. If one of them is empty, both come from the dress
        // button looks, so the two styles are not mixed.
        const bool ownLooks = !tabDefaultSprite.empty() && !tabSelectedSprite.empty();
        const Sprite& off = ownLooks ? tabDefaultSprite : defaultSprite;
        const Sprite& on = ownLooks ? tabSelectedSprite : selectedSprite;
        // With either look still empty the tabs keep their pictures, and the category is switched
        // all the same.
        if (tabs && !off.empty() && !on.empty()) {
            for (std::size_t c = 0; c < tabs->childCount(); ++c) {
                Button* tab = tabs->child(c)->GetComponent<Button>();
                Image* look = tab ? tab->image() : nullptr;
                if (!look) continue;
                // For scrollerIndex 3, the child at position 2 gets the chosen look and the other
                // tab buttons the plain one.
                look->sprite = static_cast<int>(c) + 1 == scrollerIndex ? on : off;
            }
        }
        DressUpScene::ShowScrollers(scrollerIndex);
    }

    // Puts the choices held in GameManager back on the bride. Hair is not a category of this
    // scene, so it is restored straight through SwitchImages and leaves the worn indices alone.
    void GirlDressing::SetPreviousSelectedItems() {
        const GameManager& run = GameManager::Instance();
        const auto& e = dressingElements;
        const int32_t hair = run.selectedHairs;
        // The index and its image are checked first because SwitchImages turns off whatever does
        // not match: a bad index would leave her with no hair image on.
        if (e.girlHairs && InTable(hair, _Hairs.size()) && _Hairs[static_cast<std::size_t>(hair)])
            SwitchImages(_Hairs, hair);
        ShowChosenMakeupAndJewelry(e, *this, run);
    }

    }  // namespace henna::game
