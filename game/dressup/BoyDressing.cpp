// BoyDressing: the groom's one category and its leaving.
#include "game/dressup/BoyDressing.h"

namespace henna::game {
namespace {

// Passed with kRules to the base constructor; this class itself adds only its category, the
// highlight sprites and the hiding in Next.
const StorySceneInfo kFrame{
    .coinBonus = 1000,
    .dingAtStart = false,
    .startAd = {true, 1, "Boy Dressing"},
    .startEvent = {FrameEvent::Op::Started, "BoyDressing:Started", "Started"},
    .leaveEvent = {FrameEvent::Op::Completed, "BoyDressing:Completed", "Completed"},
    .interstitialOnLeaving = true,
};

const DressUpRules kRules{
    .revealDelay = 2.0f,
    .blinkOnCompletion = true,
    .bonusOnCompletion = true,
    .refreshAfterSelect = true,
    .refreshAfterTabChange = true,
};

}  // namespace

BoyDressing::BoyDressing() : DressUpScene(kFrame, kRules) {
    auto& e = dressingElements;
    // The explicit auto& makes the lambda return the record's own list; a plain auto return would
    // hand back a copy, and changes to it would never reach the save. Its flags are true while a
    // dress is locked, despite the name.
    AddCategory({.tab = 1, .name = "Dress", .scroller = &e.dressScroller, .list = &dressList,
                 .stored = [](SaveData& s) -> auto& { return s.boyDressingProps.dressUnlocked;
}
, .runState = &GameManager::selectedBoyDress, .sprites = &boyDresses, .target = &e.boyDress,
  .done = &dressDone, .required = true
}  // namespace henna::game
);
SetHighlightSprites(&defaultSprite, &selectedSprite);
}

void BoyDressing::Next() {
    // Either object may be absent, so each is checked. Both are hidden before the base class takes
    // over the leaving.
    if (GameObject* next = dressingElements.nextBtn.get()) next->SetActive(false);
    if (GameObject* side = dressingElements.sidePanel.get()) side->SetActive(false);
    StoryScene::Next();
}

}  // namespace henna::game
