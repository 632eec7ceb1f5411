// Wedding: the story's finale. Shows the bride and the groom in everything chosen in the
// dress-up scenes (read back from the run state), plays the band, makes both blink, and
// after two seconds shows the final panel with home, rate us, more games and privacy.
#pragma once

#include <string>
#include <vector>

#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "game/story/StoryScene.h"

namespace henna::game {

/// The wedding scene's objects: the slots on both characters, the panels and the blinks.
struct WeddingElements {
    Ref<Image> girlBindi;
    Ref<Image> girlEarrings;
    Ref<Image> girlNosepin;
    Ref<Image> girlNeckless;
    Ref<Image> girlHairs;  ///< only gates the hair images
    Ref<Image> eyeLash;
    Ref<Image> eyeShade;
    Ref<Image> faceBlash;
    Ref<Image> lipStick;
    Ref<Image> girlDress;
    Ref<Image> girlVeil;
    Ref<Image> girlBangels;
    Ref<Image> girlMehndi;
    Ref<Image> girlPurse;
    Ref<Image> girlMala;
    Ref<Image> girlMangalSutar;
    Ref<Image> boyDress;
    Ref<Image> fillBar;
    Ref<GameObject> finalPanel;
    Ref<GameObject> loadingPanel;
    Ref<GameObject> nextBtn;  ///< not used by the controller
    Ref<GameObject> girlEyeBlinks;
    Ref<GameObject> boyEyeBlinks;

    template <class V>
    void visit(V& v) {
        v("girlBindi", girlBindi);
        v("girlEarrings", girlEarrings);
        v("girlNosepin", girlNosepin);
        v("girlNeckless", girlNeckless);
        v("girlHairs", girlHairs);
        v("eyeLash", eyeLash);
        v("eyeShade", eyeShade);
        v("faceBlash", faceBlash);
        v("lipStick", lipStick);
        v("girlDress", girlDress);
        v("girlVeil", girlVeil);
        v("girlBangels", girlBangels);
        v("girlMehndi", girlMehndi);
        v("girlPurse", girlPurse);
        v("girlMala", girlMala);
        v("girlMangalSutar", girlMangalSutar);
        v("boyDress", boyDress);
        v("fillBar", fillBar);
        v("finalPanel", finalPanel);
        v("loadingPanel", loadingPanel);
        v("nextBtn", nextBtn);
        v("girlEyeBlinks", girlEyeBlinks);
        v("boyEyeBlinks", boyEyeBlinks);
    }
};

class Wedding final : public StoryScene {
  public:
    /// Used when the scene configures no privacy-policy address.
    static constexpr const char* kDefaultPrivacyPolicyUrl =
        "https://www.example.com/henna/privacy-policy";

    Wedding();

    WeddingElements weddingElements;
    std::vector<Sprite> longHairs;  ///< not used
    std::vector<Sprite> eyeShades;
    std::vector<Sprite> eyeLashes;
    std::vector<Sprite> faceBlashes;
    std::vector<Sprite> lipSticks;
    std::vector<Ref<Image>> _Hairs;  ///< one image per hair style on the bride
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
    std::vector<Sprite> boyDresses;
    Ref<AudioSource> bandSFX;  ///< band music: played at start, stopped when leaving
    std::string privacyPolicyUrl = kDefaultPrivacyPolicyUrl;  ///< opened by `PrivacyPolicy`

    template <class V>
    void visit(V& v) {
        v("weddingElements", weddingElements);
        v("longHairs", longHairs);
        v("eyeShades", eyeShades);
        v("eyeLashes", eyeLashes);
        v("faceBlashes", faceBlashes);
        v("lipSticks", lipSticks);
        v("_Hairs", _Hairs);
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
        v("boyDresses", boyDresses);
        v("dingSFX", dingSFX);
        v("bandSFX", bandSFX);
        v("finalParticles", finalParticles);
        v("loadTime", loadTime);
        v("previousScene", previousScene);
        v("nextScene", nextScene);
        v("privacyPolicyUrl", privacyPolicyUrl);
    }

    /// Leaves through the loading bar: music and final particles stop, no interstitial. The
    /// story is over, so the main menu no longer offers to continue it.
    void Home();
    /// The back key's question answered Yes: the same as Home.
    void LeaveToMainMenu() override;
    /// Reports the rate-us press; nothing else.
    void RateUs();
    /// Reports the more-games press; nothing else.
    void MoreFunBtn();
    /// Opens the privacy-policy page, then reports the press.
    void PrivacyPolicy();
    /// Dresses both characters from the run state; out-of-range choices leave a slot as is.
    void SetPreviousSelectedItems();

  protected:
    FrameLinks Links() override { return LinksOf(weddingElements); }
    void SetUpScene() override { SetPreviousSelectedItems(); }
    void PlayStartSound() override;
    void BeforeStartEvent() override;
    void BeforeRoutineLoad() override { StopMusicAndParticles(); }

  private:
    void StopMusicAndParticles();
};

}  // namespace henna::game
