// MehndiElements: the configured object references both mehndi scenes share.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace henna::game {

struct MehndiElements {
    Ref<Text> totalCoins;        ///< coin display
    Ref<GameObject> mehndiBowl;  ///< tool: the bowl with the haldi leaf
    Ref<GameObject> haldiPonge;  ///< tool: the sponge
    Ref<GameObject> eyeBlinks;   ///< closed-eye overlay
    Ref<GameObject> nextBtn;
    Ref<GameObject> loadingPanel;
    Ref<Image> fillBar;

    template <class V>
    void visit(V& v) {
        v("totalCoins", totalCoins);
        v("mehndiBowl", mehndiBowl);
        v("haldiPonge", haldiPonge);
        v("eyeBlinks", eyeBlinks);
        v("nextBtn", nextBtn);
        v("loadingPanel", loadingPanel);
        v("fillBar", fillBar);
    }
};

}  // namespace henna::game
