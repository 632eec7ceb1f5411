// StoryScene: the frame every story scene controller stands on (spa, mehndi, dress-up, wedding).
//
// It does what all story scenes share: the start sequence (first-start rule, coin display,
// the scene's own set-up, start sound, ad facade call, start event), leaving through the next
// button (loading panel, a bar that fills over `loadTime`, interstitial, then the next scene),
// the reward effect of a finished task, and the timed routines that show or hide an object
// later, make a character blink, or load the next scene after a wait.
//
// How a controller uses it:
//
//   class GirlSpa final : public StoryScene, public SceneInstance<GirlSpa> {
//   public:
//       GirlSpa() : StoryScene(kFrame) { loadTime = 0.5f; }   // kFrame: this scene's row
//       GirlSpaElements spaElements;
//       template <class V> void visit(V& v) { visitFrame(v); v("spaElements", spaElements); }
//   protected:
//       FrameLinks Links() override { return LinksOf(spaElements); }
//       void SetUpScene() override { ... activate the first tool ... }
//   };
//
// - The per-scene row (`StorySceneInfo`: coin bonus, ding at start, ad facade call, start and
//   leaving events, interstitial on leaving, load kind of `LoadScene`) is constant data the
//   controller hands to the constructor; the frame code reads it and is written only here.
// - `Links()` points the frame at the elements record's `totalCoins`, `fillBar`,
//   `loadingPanel`, `nextBtn` and `eyeBlinks`; `LinksOf(record)` picks up whichever of those
//   members the record has.
// - Start first remembers the scene and the looks chosen so far (StoryBookmark), so the main
//   menu's Continue can take the story up here again.
// - Hooks, in the order Start calls them: `SetUpScene()` (after the coin display),
//   `PlayStartSound()` (default: `dingSFX` when the row says so), the ad facade call, then
//   `BeforeStartEvent()` (the wedding starts its routines here), then the start event.
// - `Next()` is virtual (a scene that hides panels first overrides it and calls the base);
//   `StartLoadingBar(scene)` starts the bar towards another scene (replay, home); without an
//   argument the bar ends in `nextScene`.
// - A controller that needs its own Start or Update calls `StoryScene::Start()` /
//   `StoryScene::Update()` from it; Awake, OnEnable and OnDisable are left to the controllers.
// - Routines are started by the controller: `StartCoroutine(DisableOrEnable(obj, 2.0f, true))`,
//   `StartCoroutine(EyeBlink())`.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Scenes.h"
#include "game/frontend/CoinsAdder.h"

namespace henna::game {

/// An analytics call of the frame: SceneName and Identifier are both `name`.
struct FrameEvent {
    enum class Op { None, Started, Completed };
    Op op = Op::None;
    const char* name = "";   ///< "GirlSpa:Started"
    const char* value = "";  ///< "Started", "started", "completed" ...
};

/// The ad facade call a scene makes when it starts (`ZNT_AdsManager::ShowInterstitial`).
struct FrameAdCall {
    bool call = false;
    int32_t sequenceID = 0;
    const char* sceneName = "";  ///< "Girl Spa"
};

/// How `LoadScene` / `LoadNextScene` load the next scene.
enum class SceneLoadKind { Synchronous, Asynchronous };

/// One story scene's row of the frame: everything in which the scenes' frames differ.
struct StorySceneInfo {
    int32_t coinBonus = 0;              ///< coins `TaskEffect(true)` hands to the coin counter
    bool dingAtStart = false;           ///< play `dingSFX` in the start sequence
    FrameAdCall startAd;                ///< ad facade call at start
    FrameEvent startEvent;              ///< emitted last in the start sequence
    FrameEvent leaveEvent;              ///< emitted by `Next`
    bool interstitialOnLeaving = true;  ///< `Next` asks the ad service for an interstitial
    SceneLoadKind loadKind = SceneLoadKind::Synchronous;
};

/// Where the frame finds its objects in a controller's elements record (each may be null).
struct FrameLinks {
    Ref<Text>* totalCoins = nullptr;
    Ref<Image>* fillBar = nullptr;
    Ref<GameObject>* loadingPanel = nullptr;
    Ref<GameObject>* nextBtn = nullptr;
    Ref<GameObject>* eyeBlinks = nullptr;
};

/// The frame links of an elements record: every frame member the record has.
template <class Elements>
FrameLinks LinksOf(Elements& e) {
    FrameLinks links;
    if constexpr (requires { e.totalCoins; }) links.totalCoins = &e.totalCoins;
    if constexpr (requires { e.fillBar; }) links.fillBar = &e.fillBar;
    if constexpr (requires { e.loadingPanel; }) links.loadingPanel = &e.loadingPanel;
    if constexpr (requires { e.nextBtn; }) links.nextBtn = &e.nextBtn;
    if constexpr (requires { e.eyeBlinks; }) links.eyeBlinks = &e.eyeBlinks;
    return links;
}

class StoryScene : public Component {
  public:
    /// `info` must outlive the controller (a static constant of the controller class).
    explicit StoryScene(const StorySceneInfo& info) : info_(info) {}

    /// The longest a story scene's loading bar takes, whatever its `loadTime`.
    static constexpr float kLongestLoadingBar = 2.0f;
    float loadTime =
        2.0f;  ///< seconds the loading bar takes to fill (at most 2); wait of `LoadScene`
    Scenes previousScene = Scenes::MySplashScreen;  ///< configured only
    Scenes nextScene = Scenes::MySplashScreen;      ///< loaded when the bar is full
    Ref<ParticleSystem> taskParticles;              ///< played by `TaskEffect`
    Ref<ParticleSystem> finalParticles;             ///< used by the wedding
    Ref<AudioSource> taskSFX;                       ///< played by `TaskEffect`
    Ref<AudioSource> dingSFX;                       ///< played after every `DisableOrEnable`
    Ref<CoinsAdder> coinsAdder;                     ///< pays `TaskEffect(true)`'s bonus
    bool fillNow = false;                           ///< run-time: the loading bar is filling

    /// The frame's configured fields, in their file order; a controller's `visit` calls it.
    template <class V>
    void visitFrame(V& v) {
        v("loadTime", loadTime);
        v("previousScene", previousScene);
        v("nextScene", nextScene);
        v("taskParticles", taskParticles);
        v("finalParticles", finalParticles);
        v("taskSFX", taskSFX);
        v("dingSFX", dingSFX);
        v("coinsAdder", coinsAdder);
    }

    /// The start sequence; controllers customise it through the hooks below.
    void Start() override;
    /// The loading-bar step.
    void Update() override;

    /// Leaves the scene: bar to 0, loading panel shown, bar filling, leaving event,
    /// interstitial when the row asks for one and the ad service exists.
    virtual void Next();

    /// Leaves for the main menu through the loading bar (the pause dialog's Yes): no leaving
    /// event, no interstitial. Nothing happens while the bar is already filling. The wedding
    /// goes home as its Home button does.
    virtual void LeaveToMainMenu();

    /// Reward of a finished task: task particles, task sound and, when `addCoins`, the row's
    /// coin bonus through the coin counter.
    void TaskEffect(bool addCoins);

    /// Waits `delay` seconds (scaled), sets the object's active state if it still exists,
    /// then plays `dingSFX` (also when the object is gone).
    Routine DisableOrEnable(Ref<GameObject> _refObject, float delay, bool isEnable);
    /// Shows `blinkObject` 0.4 s, hides it 1.0 s, again and again; ends when it is gone.
    Routine EyeBlink(Ref<GameObject> blinkObject);
    /// `EyeBlink` of the elements record's `eyeBlinks`.
    Routine EyeBlink();
    /// Waits `loadTime` (scaled), then loads `nextScene` the row's way.
    Routine LoadScene();
    /// The same routine under the name the dress-up scenes and the wedding use.
    Routine LoadNextScene();

    /// The scene's frame row.
    [[nodiscard]] const StorySceneInfo& info() const { return info_; }

  protected:
    /// The frame's objects in this controller's elements record.
    virtual FrameLinks Links() = 0;
    /// The scene's own set-up, after the coin display and before the start sound.
    virtual void SetUpScene() {}
    /// Default: `dingSFX`, when the row says the scene dings at start.
    virtual void PlayStartSound();
    /// After the ad facade call, before the start event.
    virtual void BeforeStartEvent() {}
    /// Inside `LoadScene` / `LoadNextScene`, just before the load.
    virtual void BeforeRoutineLoad() {}

    /// Bar to 0, loading panel shown, bar filling; when full, `sceneToLoad` is loaded (empty:
    /// the configured `nextScene`, read at that moment).
    void StartLoadingBar(std::string sceneToLoad = {});
    /// Sets the coin display to the progress record's balance.
    void RefreshCoinDisplay();
    /// Emits an event of the analytics facade (nothing for `Op::None`).
    static void Emit(const FrameEvent& event);
    /// Asks the ad service for an interstitial if it exists.
    static void RequestInterstitial();
    /// The object a link points at, or nullptr.
    template <class T>
    static T* Linked(Ref<T>* link) {
        return link ? link->get() : nullptr;
    }

  private:
    [[nodiscard]] std::string SceneToLoad() const;

    const StorySceneInfo& info_;
    std::string sceneToLoad_;
};

}  // namespace henna::game
