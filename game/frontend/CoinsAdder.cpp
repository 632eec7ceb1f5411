// CoinsAdder: the animated coin counter that pays scene bonuses.
#include "game/frontend/CoinsAdder.h"

#include <string>

#include "game/core/CoinMath.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/ZNT_SaveLoad.h"

namespace henna::game {
void CoinsAdder::Start() {
    ApplyFirstStartRule();
    if (Text* t = coins.get()) t->text = std::to_string(SaveData::Instance().Coins);
}

void CoinsAdder::Update() {
    if (addNow) {
        totalCoins = SaveData::Instance().Coins;
        addNow = false;
        // Shown first: a count with no steps ends at once and hides it again.
        if (GameObject* anim = coinsAnim.get()) anim->SetActive(true);
        StartCoroutine(CoinsAddition());
    }
    if (resetNow) {
        resetNow = false;
        ResetVlaues();
    }
}

void CoinsAdder::ResetVlaues() {
    totalCoins = 0;
    addCoins = 0;
}

void CoinsAdder::ShowCounter() {
    if (Text* t = coins.get()) t->text = std::to_string(totalCoins);
}

Routine CoinsAdder::CoinsAddition() {
    const int32_t amount = addCoins;
    int32_t step = doItrations > 0 ? amount / doItrations : 0;
    int32_t rest = doItrations > 0 ? amount % doItrations : 0;
    int32_t steps = doItrations;
    if (step == 0) {
        step = 1;
        rest = 0;
        steps = amount;
    }
    pendingCoins_ += (steps > 0 ? static_cast<int64_t>(steps) * step : 0) + rest;
    ++running_;

    if (AudioSource* s = coinSound.get()) s->Play();
    for (int32_t i = 0; i < steps; ++i) {
        totalCoins = SaturatingAddCoins(totalCoins, step);
        SaveData::Instance().Coins = SaturatingAddCoins(SaveData::Instance().Coins, step);
        pendingCoins_ -= step;
        ShowCounter();
        co_await WaitRealtime(0.1);
    }
    totalCoins = SaturatingAddCoins(totalCoins, rest);
    SaveData::Instance().Coins = SaturatingAddCoins(SaveData::Instance().Coins, rest);
    pendingCoins_ -= rest;
    ShowCounter();
    --running_;

    if (AudioSource* s = coinSound.get()) s->Stop();
    ZNT_SaveLoad::SaveProgress();
    if (GameObject* anim = coinsAnim.get()) anim->SetActive(false);
}

void CoinsAdder::Settle() {
    if (running_ == 0) return;
    // The routines end with the object; pay what they had still to count, once.
    StopAllCoroutines();
    SaveData& record = SaveData::Instance();
    record.Coins = SaturatingAddCoins(record.Coins, pendingCoins_);
    totalCoins = SaturatingAddCoins(totalCoins, pendingCoins_);
    pendingCoins_ = 0;
    running_ = 0;
    if (AudioSource* s = coinSound.get()) s->Stop();
    ZNT_SaveLoad::SaveProgress();
}

void CoinsAdder::OnDisable() {
    // Disabling only the component leaves its routines running; losing the object ends them.
    if (!gameObject().activeInHierarchy() || gameObject().destroyPending()) Settle();
}

void CoinsAdder::OnDestroy() {
    Settle();
}

}  // namespace henna::game
