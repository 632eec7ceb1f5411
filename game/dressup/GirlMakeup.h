// GirlMakeup: the bride's makeup scene: hair styles, eye shade, lashes, blush and lipstick.
//
// A member of the dress-up family. Its own parts: hair styles are whole images switched on
// and off, a final panel (`MakeupDone`) with `Replay` and `Home`, and two diagnostic lines.
#pragma once

#include <string>
#include <vector>

#include "game/dressup/DressUpScene.h"

namespace henna::game {

/// The makeup scene's objects.
struct GirlMakeupElements {
    Ref<Text> totalCoins;
    Ref<Image> eyeShade;
    Ref<Image> eyeLash;
    Ref<Image> faceBlash;
    Ref<Image> lipStick;
    Ref<Image> fillBar;
    Ref<GameObject> loadingPanel;
    Ref<GameObject> rewardedBtn;  ///< the free-coins button
    Ref<GameObject> sidePanel;
    Ref<GameObject> hairsScroller;
    Ref<GameObject> shadeScroller;
    Ref<GameObject> lashScroller;
    Ref<GameObject> blashScroller;
    Ref<GameObject> lipstickScroller;
    Ref<GameObject> notEnoughPanel;
    Ref<GameObject> finalPanel;  ///< shown by `MakeupDone`
    Ref<GameObject> nextBtn;

    template <class V>
    void visit(V& v) {
        v("totalCoins", totalCoins);
        v("eyeShade", eyeShade);
        v("eyeLash", eyeLash);
        v("faceBlash", faceBlash);
        v("lipStick", lipStick);
        v("fillBar", fillBar);
        v("loadingPanel", loadingPanel);
        v("rewardedBtn", rewardedBtn);
        v("sidePanel", sidePanel);
        v("hairsScroller", hairsScroller);
        v("shadeScroller", shadeScroller);
        v("lashScroller", lashScroller);
        v("blashScroller", blashScroller);
        v("lipstickScroller", lipstickScroller);
        v("notEnoughPanel", notEnoughPanel);
        v("finalPanel", finalPanel);
        v("nextBtn", nextBtn);
    }
};

class GirlMakeup final : public DressUpScene {
  public:
    enum class SelectedItem {
        None = 0,
        Hairs = 1,
        EyeShade = 2,
        EyeLash = 3,
        FaceBlash = 4,
        LipStick = 5
    };

    GirlMakeup();

    GirlMakeupElements makeupElements;
    std::vector<Sprite> eyeShades;
    std::vector<Sprite> eyeLashes;
    std::vector<Sprite> faceBlashes;
    std::vector<Sprite> lipSticks;
    std::vector<Ref<Image>> _Hairs;  ///< one image per hair style, all on the bride

    template <class V>
    void visit(V& v) {
        v("makeupElements", makeupElements);
        v("eyeShades", eyeShades);
        v("eyeLashes", eyeLashes);
        v("faceBlashes", faceBlashes);
        v("lipSticks", lipSticks);
        v("_Hairs", _Hairs);
        visitFrame(v);
        visitFamily(v);
    }

    /// Completion check: hair, lipstick, lashes and eye shade chosen (blush optional).
    void CheckMakeupStatus() { CheckCompletion(); }
    /// Final panel: hides the next button, shows the panel and hides the free-coins button and
    /// the coin display after 2 s, and pays the scene's bonus.
    void MakeupDone();
    /// Leaves for the jewelry. The finished makeup earns its bonus whichever way the player
    /// goes on: Next pays it too when Done has not (the two stood side by side and only one
    /// of them paid).
    void Next() override;
    /// True once this visit's bonus is paid (by Done or by Next).
    [[nodiscard]] bool bonusPaid() const { return bonusPaid_; }
    /// Leaves through the loading bar into this scene again.
    void Replay();
    /// Leaves through the loading bar into the main menu.
    void Home();
    /// This scene's name for the frame's show-or-hide-later routine.
    Routine EnableOrDisable(Ref<GameObject> _refObject, float delay, bool isEnable) {
        return DisableOrEnable(std::move(_refObject), delay, isEnable);
    }

    /// The scene `Replay` or `Home` chose ("MyMainMenu" until then).
    std::string loadScene = "MyMainMenu";

    Ref<ItemList> hairsList, shadeList, lashList, blashList, lipstickList;
    bool hairsDone = false, shadeDone = false, lashDone = false, blashDone = false,
         lipstickDone = false;

  protected:
    FrameLinks Links() override { return LinksOf(makeupElements); }
    FamilyLinks Family() override { return FamilyLinksOf(makeupElements); }
    void BeforeSubscribe() override;
    void BeforeVideoUnlock(const DressUpCategory& category) override;
    void AfterRewardPaid() override;

  private:
    void LeaveTo(const char* scene);
    void LogReward() const;

    bool bonusPaid_ = false;
};

}  // namespace henna::game
