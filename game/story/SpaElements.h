// The spa scenes' configured object references: GirlSpaElements (the bride's spa) and
// BoySpaElements (the groom's). Plain records; the member order is the scene file's.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace henna::game {

struct GirlSpaElements {
    Ref<Text> totalCoins;           ///< coin display
    Ref<GameObject> maskLids;       ///< hidden once the mask is wiped off
    Ref<GameObject> faceDust;       ///< hidden once the mask is on
    Ref<GameObject> spaLemonPlate;  ///< tool: bowl of lemon slices
    Ref<GameObject> spaBottle;      ///< tool: mask brush
    Ref<GameObject> shortHairs;     ///< hair until the mask is wiped off
    Ref<GameObject> longHairs;      ///< hair from then on
    Ref<GameObject> eyeBlinks;      ///< closed-eye overlay
    Ref<GameObject> nextBtn;
    Ref<GameObject> loadingPanel;
    Ref<Image> fillBar;
    Ref<GameObject> eyeTweezer;     ///< tool: tweezer (shown at start)
    Ref<GameObject> pimpleRemover;  ///< tool
    Ref<GameObject> shampooBottle;  ///< tool
    Ref<GameObject> cleaningTowel;  ///< tool
    Ref<GameObject> hairShower;     ///< tool

    template <class V>
    void visit(V& v) {
        v("totalCoins", totalCoins);
        v("maskLids", maskLids);
        v("faceDust", faceDust);
        v("spaLemonPlate", spaLemonPlate);
        v("spaBottle", spaBottle);
        v("shortHairs", shortHairs);
        v("longHairs", longHairs);
        v("eyeBlinks", eyeBlinks);
        v("nextBtn", nextBtn);
        v("loadingPanel", loadingPanel);
        v("fillBar", fillBar);
        v("eyeTweezer", eyeTweezer);
        v("pimpleRemover", pimpleRemover);
        v("shampooBottle", shampooBottle);
        v("cleaningTowel", cleaningTowel);
        v("hairShower", hairShower);
    }
};

struct BoySpaElements {
    Ref<Text> totalCoins;
    Ref<GameObject> maskLids;
    Ref<GameObject> faceDust;
    Ref<GameObject> spaLemonPlate;
    Ref<GameObject> spaBottle;
    Ref<GameObject> eyeBlinks;
    Ref<GameObject> nextBtn;
    Ref<GameObject> loadingPanel;
    Ref<Image> fillBar;
    Ref<GameObject> cleaningTowel;

    template <class V>
    void visit(V& v) {
        v("totalCoins", totalCoins);
        v("maskLids", maskLids);
        v("faceDust", faceDust);
        v("spaLemonPlate", spaLemonPlate);
        v("spaBottle", spaBottle);
        v("eyeBlinks", eyeBlinks);
        v("nextBtn", nextBtn);
        v("loadingPanel", loadingPanel);
        v("fillBar", fillBar);
        v("cleaningTowel", cleaningTowel);
    }
};

}  // namespace henna::game
