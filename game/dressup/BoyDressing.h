// BoyDressing: the groom's dressing scene, one list of dresses.
//
// A member of the dress-up family. Its own parts: the list is open from the start, the
// chosen dress button is highlighted, the groom blinks once a dress was pressed, and the next
// button hides itself and the side panel when pressed.
#pragma once

#include <vector>

#include "game/dressup/DressUpScene.h"

namespace henna::game {

/// The groom's dressing scene's objects.
struct BoyDressingElements {
    Ref<Text> totalCoins;
    Ref<Image> boyDress;
    Ref<Image> fillBar;
    Ref<GameObject> loadingPanel;
    Ref<GameObject> nextBtn;
    Ref<GameObject> dressScroller;
    Ref<GameObject> sidePanel;
    Ref<GameObject> notEnoughPanel;
    Ref<GameObject> eyeBlinks;  ///< the groom's closed eyes

    template <class V>
    void visit(V& v) {
        v("totalCoins", totalCoins);
        v("boyDress", boyDress);
        v("fillBar", fillBar);
        v("loadingPanel", loadingPanel);
        v("nextBtn", nextBtn);
        v("dressScroller", dressScroller);
        v("sidePanel", sidePanel);
        v("notEnoughPanel", notEnoughPanel);
        v("eyeBlinks", eyeBlinks);
    }
};

class BoyDressing final : public DressUpScene {
  public:
    enum class SelectedItem { None = 0, Dress = 1 };

    BoyDressing();

    BoyDressingElements dressingElements;
    std::vector<Sprite> boyDresses;
    Sprite defaultSprite;   ///< look of a dress button that is not chosen
    Sprite selectedSprite;  ///< look of the chosen one

    template <class V>
    void visit(V& v) {
        v("dressingElements", dressingElements);
        v("boyDresses", boyDresses);
        v("defaultSprite", defaultSprite);
        v("selectedSprite", selectedSprite);
        visitFrame(v);
        visitFamily(v);
    }

    /// Completion check: fires on the first dress press.
    void CheckDressingStatus() { CheckCompletion(); }
    /// Hides the next button and the side panel, then leaves as every story scene does.
    void Next() override;

    Ref<ItemList> dressList;
    bool dressDone = false;

  protected:
    FrameLinks Links() override { return LinksOf(dressingElements); }
    FamilyLinks Family() override { return FamilyLinksOf(dressingElements); }
    void AfterSetUp() override { ShowScrollers(1); }
};

}  // namespace henna::game
