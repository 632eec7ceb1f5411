// GirlDressing: the bride's dressing scene: dress, veil, purse, mala, mangalsutra, mehndi
// and bangles.
//
// A member of the dress-up family. Its own parts: tab buttons wired from `selectionContent`,
// the chosen tab and item highlighted, and the hair, makeup and jewelry chosen earlier
// shown at start.
#pragma once

#include <vector>

#include "game/dressup/DressUpScene.h"

namespace henna::game {

/// The bride's dressing scene's objects.
struct GirlDressingElements {
    Ref<Text> totalCoins;
    Ref<Image> girlDress;
    Ref<Image> girlVeil;
    Ref<Image> girlPurse;
    Ref<Image> girlMala;
    Ref<Image> girlMangalSutar;
    Ref<Image> girlMehndi;
    Ref<Image> girlBangels;
    Ref<Image> girlHairs;  ///< only tested for being set: the scene shows the bride's hair
    Ref<Image> eyeLash;
    Ref<Image> eyeShade;
    Ref<Image> faceBlash;
    Ref<Image> lipStick;
    Ref<Image> girlBindi;
    Ref<Image> girlEarrings;
    Ref<Image> girlNosepin;
    Ref<Image> girlNeckless;
    Ref<Image> fillBar;
    Ref<GameObject> loadingPanel;
    Ref<GameObject> nextBtn;
    Ref<GameObject> dressScroller;
    Ref<GameObject> veilScroller;
    Ref<GameObject> purseScroller;
    Ref<GameObject> malaScroller;
    Ref<GameObject> mangalsutarScroller;
    Ref<GameObject> mehndiScroller;
    Ref<GameObject> bangelScroller;
    Ref<GameObject> sidePanel;
    Ref<GameObject> selectionContent;  ///< child c is the button of tab c + 1
    Ref<GameObject> notEnoughPanel;
    Ref<GameObject> eyeBlinks;

    template <class V>
    void visit(V& v) {
        v("totalCoins", totalCoins);
        v("girlDress", girlDress);
        v("girlVeil", girlVeil);
        v("girlPurse", girlPurse);
        v("girlMala", girlMala);
        v("girlMangalSutar", girlMangalSutar);
        v("girlMehndi", girlMehndi);
        v("girlBangels", girlBangels);
        v("girlHairs", girlHairs);
        v("eyeLash", eyeLash);
        v("eyeShade", eyeShade);
        v("faceBlash", faceBlash);
        v("lipStick", lipStick);
        v("girlBindi", girlBindi);
        v("girlEarrings", girlEarrings);
        v("girlNosepin", girlNosepin);
        v("girlNeckless", girlNeckless);
        v("fillBar", fillBar);
        v("loadingPanel", loadingPanel);
        v("nextBtn", nextBtn);
        v("dressScroller", dressScroller);
        v("veilScroller", veilScroller);
        v("purseScroller", purseScroller);
        v("malaScroller", malaScroller);
        v("mangalsutarScroller", mangalsutarScroller);
        v("mehndiScroller", mehndiScroller);
        v("bangelScroller", bangelScroller);
        v("sidePanel", sidePanel);
        v("selectionContent", selectionContent);
        v("notEnoughPanel", notEnoughPanel);
        v("eyeBlinks", eyeBlinks);
    }
};

class GirlDressing final : public DressUpScene {
  public:
    enum class SelectedItem {
        None = 0,
        Dress = 1,
        Veil = 2,
        Purse = 3,
        Mala = 4,
        Mangalsutar = 5,
        Mehndi = 6,
        Bangel = 7
    };

    GirlDressing();

    GirlDressingElements dressingElements;
    std::vector<Ref<Image>> _Hairs;  ///< hair images on the bride, in hair item order
    std::vector<Sprite> eyeShades;
    std::vector<Sprite> eyeLashes;
    std::vector<Sprite> faceBlashes;
    std::vector<Sprite> lipSticks;
    std::vector<Sprite> headBindies;
    std::vector<Sprite> earRings;
    std::vector<Sprite> nosePins;
    std::vector<Sprite> necklesses;
    std::vector<Sprite> girlDresses;
    std::vector<Sprite> girlVeils;
    std::vector<Sprite> girlPurses;
    std::vector<Sprite> girlMalas;
    std::vector<Sprite> girlMangalsutars;
    std::vector<Sprite> girlMehndies;
    std::vector<Sprite> girlBangels;
    Sprite defaultSprite;   ///< look of a tab or item button that is not chosen
    Sprite selectedSprite;  ///< look of the item worn (a tab's too, unless it has its own)
    /// Looks of the tabs, when they differ from the items': the shown tab must not carry the
    /// item's tick, which on a tab means its choice is made. Unset: the item looks.
    Sprite tabDefaultSprite;
    Sprite tabSelectedSprite;

    template <class V>
    void visit(V& v) {
        v("dressingElements", dressingElements);
        v("_Hairs", _Hairs);
        v("eyeShades", eyeShades);
        v("eyeLashes", eyeLashes);
        v("faceBlashes", faceBlashes);
        v("lipSticks", lipSticks);
        v("headBindies", headBindies);
        v("earRings", earRings);
        v("nosePins", nosePins);
        v("necklesses", necklesses);
        v("girlDresses", girlDresses);
        v("girlVeils", girlVeils);
        v("girlPurses", girlPurses);
        v("girlMalas", girlMalas);
        v("girlMangalsutars", girlMangalsutars);
        v("girlMehndies", girlMehndies);
        v("girlBangels", girlBangels);
        v("defaultSprite", defaultSprite);
        v("selectedSprite", selectedSprite);
        v("tabDefaultSprite", tabDefaultSprite);
        v("tabSelectedSprite", tabSelectedSprite);
        visitFrame(v);
        visitFamily(v);
    }

    /// Tab change: item 0 becomes the pressed item, the tab button is highlighted, the list
    /// of tab `scrollerIndex` is shown and the badges are refreshed.
    void ShowScrollers(int scrollerIndex) override;
    /// Completion check: dress, veil, purse, mala and mangalsutra chosen.
    void CheckDressingStatus() { CheckCompletion(); }
    /// Shows the hair style, makeup and jewelry chosen in the two scenes before.
    void SetPreviousSelectedItems();

    Ref<ItemList> dressList, veilList, purseList, malaList, managalsutarList, mehndiList,
        bangelList;
    bool dressDone = false, veilDone = false, purseDone = false, malaDone = false,
         mangalsutarDone = false, mehndiDone = false, bangelDone = false;

  protected:
    FrameLinks Links() override { return LinksOf(dressingElements); }
    FamilyLinks Family() override { return FamilyLinksOf(dressingElements); }
    void RestoreEarlierChoices() override { SetPreviousSelectedItems(); }
    void AfterSync() override;
};

}  // namespace henna::game
