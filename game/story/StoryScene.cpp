#include "game/story/StoryScene.h"

#include <algorithm>
#include <utility>

#include "engine/scene/SceneManager.h"
#include "engine/services/Time.h"
#include "game/ads/KelvaneSDK.h"
#include "game/core/GameManager.h"
#include "game/core/LogEvents.h"
#include "game/core/SaveData.h"
#include "game/core/StoryBookmark.h"

namespace henna::game {

void StoryScene::Start() {
    ApplyFirstStartRule();
    // The story can be taken up here again from the main menu, with the looks chosen so far.
    if (const auto scene = EnumFromString<Scenes>(SceneManager::ActiveSceneName()))
        StoryBookmark::Remember(*scene);
    RefreshCoinDisplay();
    SetUpScene();
    PlayStartSound();
    if (info_.startAd.call)
        ZNT_AdsManager::ShowInterstitial(info_.startAd.sequenceID, info_.startAd.sceneName);
    BeforeStartEvent();
    Emit(info_.startEvent);
    // The scene this one leads to is read while it is played, so the switch finds it parsed.
    SceneManager::ReadAhead(SceneName(nextScene));
}

void StoryScene::Update() {
    Image* bar = Linked(Links().fillBar);
    if (!fillNow || !bar) return;
    // A zero or negative time would divide into NaN and never fill: treat it as "at once".
    // However long a scene asks for, the player waits no longer than kLongestLoadingBar.
    const float seconds = std::min(loadTime, kLongestLoadingBar);
    const float step = seconds > 0.0f ? Time::deltaTime() / seconds : 1.0f;
    bar->SetFillAmount(bar->fillAmount + step);
    if (bar->fillAmount >= 1.0f) {
        fillNow = false;
        SceneManager::LoadScene(SceneToLoad());
    }
}

void StoryScene::Next() {
    StartLoadingBar();
    Emit(info_.leaveEvent);
    if (info_.interstitialOnLeaving) RequestInterstitial();
}

void StoryScene::LeaveToMainMenu() {
    if (fillNow) return;
    StartLoadingBar(SceneName(Scenes::MyMainMenu));
}

void StoryScene::TaskEffect(bool addCoins) {
    if (ParticleSystem* p = taskParticles.get()) p->Play();
    if (AudioSource* s = taskSFX.get()) s->Play();
    if (CoinsAdder* adder = coinsAdder.get(); adder && addCoins) {
        adder->addCoins = info_.coinBonus;
        adder->addNow = true;
    }
}

Routine StoryScene::DisableOrEnable(Ref<GameObject> _refObject, float delay, bool isEnable) {
    co_await Wait(delay);
    if (GameObject* o = _refObject.get()) o->SetActive(isEnable);
    if (AudioSource* s = dingSFX.get()) s->Play();
}

Routine StoryScene::EyeBlink(Ref<GameObject> blinkObject) {
    while (GameObject* shown = blinkObject.get()) {
        shown->SetActive(true);
        co_await Wait(0.4);
        if (GameObject* hidden = blinkObject.get()) hidden->SetActive(false);
        co_await Wait(1.0);
    }
}

Routine StoryScene::EyeBlink() {
    Ref<GameObject>* link = Links().eyeBlinks;
    return EyeBlink(link ? *link : Ref<GameObject>{});
}

Routine StoryScene::LoadScene() {
    SceneManager::Prepare(SceneName(nextScene));
    co_await Wait(loadTime);
    BeforeRoutineLoad();
    const std::string name = SceneName(nextScene);
    if (info_.loadKind == SceneLoadKind::Asynchronous)
        (void)SceneManager::LoadSceneAsync(name);  // started, not waited for
    else
        SceneManager::LoadScene(name);
}

Routine StoryScene::LoadNextScene() {
    return LoadScene();
}

void StoryScene::PlayStartSound() {
    if (!info_.dingAtStart) return;
    if (AudioSource* s = dingSFX.get()) s->Play();
}

void StoryScene::StartLoadingBar(std::string sceneToLoad) {
    const FrameLinks links = Links();
    if (Image* bar = Linked(links.fillBar)) bar->SetFillAmount(0.0f);
    if (GameObject* panel = Linked(links.loadingPanel)) panel->SetActive(true);
    sceneToLoad_ = std::move(sceneToLoad);
    fillNow = true;
    // Read while the bar fills, so the switch does not.
    SceneManager::Prepare(SceneToLoad());
}

void StoryScene::RefreshCoinDisplay() {
    if (Text* coins = Linked(Links().totalCoins))
        coins->text = std::to_string(SaveData::Instance().Coins);
}

void StoryScene::Emit(const FrameEvent& event) {
    switch (event.op) {
        case FrameEvent::Op::None:
            break;
        case FrameEvent::Op::Started:
            LogEvents::Instance().EventStarted(event.name, event.name, event.value);
            break;
        case FrameEvent::Op::Completed:
            LogEvents::Instance().EventCompleted(event.name, event.name, event.value);
            break;
    }
}

void StoryScene::RequestInterstitial() {
    if (KelvaneSDK* ads = KelvaneSDK::instance.get()) ads->AdBeforeGamePlay();
}

std::string StoryScene::SceneToLoad() const {
    return sceneToLoad_.empty() ? SceneName(nextScene) : sceneToLoad_;
}

}  // namespace henna::game
