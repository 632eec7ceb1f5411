// GirlJewelry: the bride's jewelry scene: bindi, earrings, nose pin and necklace.
//
// A member of the dress-up family. Its own part: at start it shows the hair style and the
// makeup chosen in the makeup scene.
#pragma once

#include <vector>

#include "game/dressup/DressUpScene.h"

namespace henna::game {

/// The jewelry scene's objects.
struct GirlJewelryElements {
    Ref<Text> totalCoins;
    Ref<Image> girlBindi;
    Ref<Image> girlEarrings;
    Ref<Image> girlNosepin;
    Ref<Image> girlNeckless;
    Ref<Image> girlHairs;  ///< only tested for being set: the scene shows the bride's hair
    Ref<Image> eyeLash;
    Ref<Image> eyeShade;
    Ref<Image> faceBlash;
    Ref<Image> lipStick;
    Ref<Image> fillBar;
    Ref<GameObject> loadingPanel;
    Ref<GameObject> nextBtn;
    Ref<GameObject> sidePanel;
    Ref<GameObject> bindiScroller;
    Ref<GameObject> earringsScroller;
    Ref<GameObject> nosepinScroller;
    Ref<GameObject> necklessScroller;
    Ref<GameObject> notEnoughPanel;

    template <class V>
    void visit(V& v) {
        v("totalCoins", totalCoins);
        v("girlBindi", girlBindi);
        v("girlEarrings", girlEarrings);
        v("girlNosepin", girlNosepin);
        v("girlNeckless", girlNeckless);
        v("girlHairs", girlHairs);
        v("eyeLash", eyeLash);
        v("eyeShade", eyeShade);
        v("faceBlash", faceBlash);
        v("lipStick", lipStick);
        v("fillBar", fillBar);
        v("loadingPanel", loadingPanel);
        v("nextBtn", nextBtn);
        v("sidePanel", sidePanel);
        v("bindiScroller", bindiScroller);
        v("earringsScroller", earringsScroller);
        v("nosepinScroller", nosepinScroller);
        v("necklessScroller", necklessScroller);
        v("notEnoughPanel", notEnoughPanel);
    }
};

class GirlJewelry final : public DressUpScene {
  public:
    enum class SelectedItem { None = 0, Bindi = 1, Earrings = 2, NosePin = 3, NeckLess = 4 };

    GirlJewelry();

    GirlJewelryElements jewelryElements;
    std::vector<Ref<Image>> _Hairs;  ///< hair images on the bride, in hair item order
    std::vector<Sprite> longHairs;   ///< hair sprites; only tested for being set
    std::vector<Sprite> eyeShades;
    std::vector<Sprite> eyeLashes;
    std::vector<Sprite> faceBlashes;
    std::vector<Sprite> lipSticks;
    std::vector<Sprite> headBindies;
    std::vector<Sprite> earRings;
    std::vector<Sprite> nosePins;
    std::vector<Sprite> necklesses;

    template <class V>
    void visit(V& v) {
        v("jewelryElements", jewelryElements);
        v("_Hairs", _Hairs);
        v("longHairs", longHairs);
        v("eyeShades", eyeShades);
        v("eyeLashes", eyeLashes);
        v("faceBlashes", faceBlashes);
        v("lipSticks", lipSticks);
        v("headBindies", headBindies);
        v("earRings", earRings);
        v("nosePins", nosePins);
        v("necklesses", necklesses);
        visitFrame(v);
        visitFamily(v);
    }

    /// Completion check: all four categories chosen.
    void CheckJewelryStatus() { CheckCompletion(); }
    /// Shows the hair style and makeup chosen in the makeup scene (sprites only).
    void SetPreviousSelectedItems();

    Ref<ItemList> bindiList, earringsList, nosepinList, necklessList;
    bool bindiDone = false, earringsDone = false, nosePinDone = false, necklessDone = false;

  protected:
    FrameLinks Links() override { return LinksOf(jewelryElements); }
    FamilyLinks Family() override { return FamilyLinksOf(jewelryElements); }
    void RestoreEarlierChoices() override { SetPreviousSelectedItems(); }
};

}  // namespace henna::game
