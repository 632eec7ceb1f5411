/*
 * Runs one level of the guard game, from the level root's activation to its win or loss. Begin
 * turns the chosen character's stats into lives and petal power, then starts two coroutines, one
 * for waves and one for falling sweets. Enemies, petals and sweets report back through the public
 * event methods, which update the tallies in GameManager and the lives here, refresh the labels
 * and test for the end. End closes the run once and tells the controller the result; Revive opens
 * a new run, and the run number makes the older coroutines quit.
 */
#include "game/gameplay/guard/GuardMatch.h"

#include <string>

#include "engine/services/Random.h"
#include "engine/services/Time.h"
#include "engine/world/World.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/gameplay/LevelSceneSupport.h"
#include "game/gameplay/MyEnemySpawner.h"
#include "game/gameplay/ZNT_GameController.h"
#include "game/gameplay/guard/GuardEnemy.h"
#include "game/gameplay/guard/GuardLevel.h"
#include "game/gameplay/guard/GuardPieces.h"
#include "game/gameplay/guard/GuardPlayer.h"

namespace henna::game {

// Integer division makes steps of 25: health 24 still gives 1 life, 60 gives 3 and 100 gives 5.
// Range has no steps, so 40 gives 500.
GuardPower PowerFromStats(int32_t health, int32_t damage, int32_t range) {
    // Stats outside the bar's 0..100 (a hand-edited save) are held to it.
    auto bar = [](int32_t v) { return v < 0 ? 0 : (v > 100 ? 100 : v); };
    GuardPower p;
    p.lives = 1 + bar(health) / 25;
    p.petalDamage = 1 + bar(damage) / 25;
    p.petalRange = 300.0f + 5.0f * static_cast<float>(bar(range));
    return p;
}

void GuardLevel::OnEnable() {
    if (GuardMatch* m = match.get()) m->Begin(*this);
}

GuardPlayer* GuardMatch::player() const {
    ZNT_GameController* c = controller.get();
    GameObject* o = c ? c->PlayerInUse() : nullptr;
    return o ? o->GetComponent<GuardPlayer>() : nullptr;
}

// Ignores pauses, unlike playing(), so the coroutines survive a frozen game. A missing controller
// counts as over.
bool GuardMatch::over() const {
    const ZNT_GameController* c = controller.get();
    return ended_ || !c || c->levelEnded();
}

bool GuardMatch::playing() const {
    const ZNT_GameController* c = controller.get();
    return begun_ && !ended_ && c && !c->levelEnded() && Time::timeScale() > 0.0f;
}

// A destroyed enemy can still resolve through its Ref while its removal is pending, so defeated
// and pending ones are skipped as well as null ones.
int GuardMatch::aliveEnemies() const {
    int n = 0;
    for (const Ref<GuardEnemy>& e : enemies_) {
        const GuardEnemy* enemy = e.get();
        if (enemy && !enemy->defeated() && !enemy->gameObject().destroyPending()) ++n;
    }
    return n;
}

void GuardMatch::Begin(GuardLevel& level) {
    // Enabling the level root again changes nothing, so the revive listener and the coroutines are
    // not doubled.
    if (begun_) return;
    begun_ = true;
    level_ = Ref<GuardLevel>(&level);
    GuardPlayer* guard = player();
    int32_t health = guard ? guard->health : 0;
    int32_t damage = guard ? guard->damage : 0;
    int32_t range = guard ? guard->range : 0;
    const std::vector<PlayerProps>& saved = SaveData::Instance().Players;
    const int32_t chosen = GameManager::Instance().selectedPlayer;
    // The saved stats win over the guard's own fields, which serve only when the index is out of
    // range. With neither, zeros give 1 life, 1 damage and range 300.
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < saved.size()) {
        const PlayerProps& stats = saved[static_cast<std::size_t>(chosen)];
        health = stats.playerHealth;
        damage = stats.playerDamage;
        range = stats.playerRange;
    }
    const GuardPower power = PowerFromStats(health, damage, range);
    lives_ = power.lives;
    fullLives_ = power.lives;
    if (ZNT_GameController* c = controller.get()) {
        // The listener checks a Ref instead of capturing this, so a revive after the match is gone
        // does nothing.
        Ref<GuardMatch> self(this);
        c->AddReviveListener([self] {
            if (GuardMatch* match = self.get()) match->Revive();
        });
    }
    if (guard) guard->SetPower(power.petalDamage, power.petalRange);
    ShowCounts();
    StartCoroutine(Waves());
    if (level.sweetEvery > 0.0f) StartCoroutine(Sweets());
}

// Arming gives each enemy its pace and its link to this match; without that link it would walk
// past the stage line unnoticed.
void GuardMatch::SpawnWave(int robots, int vehicles, int animals) {
    MyEnemySpawner* s = spawner.get();
    if (!s) return;
    s->Spawn(robots, vehicles, animals);
    const float pace = level_ ? level_->enemySpeed : 1.0f;
    for (GameObject* o : s->lastSpawned()) {
        if (auto* enemy = o->GetComponent<GuardEnemy>()) {
            enemy->Arm(*this, pace);
            enemies_.emplace_back(enemy);
        }
    }
    // Forget the enemies that are gone, so the list stays as short as the field.
    std::erase_if(enemies_, [](const Ref<GuardEnemy>& e) { return !e.get(); });
}

// Works only after End. The run number must rise before the coroutines start, because each copies
// it at its start. Kill and sweet tallies are left as they are.
void GuardMatch::Revive() {
    if (!ended_ || !level_) return;
    ended_ = false;
    lives_ = fullLives_;
    // The waves begin again; routines of the run before stop at their next step.
    ++run_;
    ShowCounts();
    StartCoroutine(Waves());
    if (level_->sweetEvery > 0.0f) StartCoroutine(Sweets());
}

Routine GuardMatch::Waves() {
    const GuardLevel* level = level_.get();
    if (!level) co_return;
    const int run = run_;
    // over() alone is not enough: a revive makes it false again, so a coroutine of run 0 still
    // asleep would wake and spawn beside run 1.
    auto stopped = [this, run] { return over() || run != run_; };
    // Copied before the first suspension, so the level pointer is not needed after a wait.
    const std::vector<GuardWave> waves = level->waves;
    const float encore = level->encoreDelay;
    // Only the first run waits for the player; a revived one goes straight to its waves.
    if (const float patience = level->waitForPlayer; patience > 0.0f && run == 0) {
        // Counted in game time, so a pause or the instruction does not use it up.
        const double until = Time::time() + patience;
        co_await WaitUntil(
            [this, stopped, until] { return stopped() || acted_ || Time::time() >= until; });
        if (stopped()) co_return;
    }
    for (const GuardWave& wave : waves) {
        // Delays add up: waves with delays 2 and 3 come 2 and 5 seconds after the start.
        co_await Wait(wave.delay);
        if (stopped()) co_return;
        SpawnWave(wave.robots, wave.vehicles, wave.animals);
    }
    // The kill target must stay reachable: once the field is clear, the last wave comes again.
    const GuardWave last = waves.empty() ? GuardWave{1.0f, 0, 0, 1} : waves.back();
    while (true) {
        co_await WaitUntil([this, stopped] { return stopped() || aliveEnemies() == 0; });
        if (stopped()) co_return;
        co_await Wait(encore);
        // Checked again because the match can end or be revived during the pause.
        if (stopped()) co_return;
        SpawnWave(last.robots, last.vehicles, last.animals);
    }
}

// The first sweet falls after one full interval, not at once.
Routine GuardMatch::Sweets() {
    const float every = level_ ? level_->sweetEvery : 0.0f;
    const int run = run_;
    while (every > 0.0f) {
        co_await Wait(every);
        if (over() || run != run_) co_return;
        if (sweetTemplate.empty()) co_return;
        GameObject* sweet = Instantiate(sweetTemplate, &gameObject());
        if (!sweet) co_return;
        sweet->transform().SetPosition({Random::Range(sweetMinX, sweetMaxX), sweetY, 0});
        if (auto* s = sweet->GetComponent<Sweet>()) s->Arm(*this);
        sweets_.emplace_back(sweet);
        std::erase_if(sweets_, [](const Ref<GameObject>& o) { return !o.get(); });
    }
}

void GuardMatch::ShowCounts() {
    const GameManager& gm = GameManager::Instance();
    ZNT_GameController* c = controller.get();
    const Gameplay_Level_Props* level = c ? c->PlayingLevel() : nullptr;
    const int32_t target = level ? level->targetsToKill : 0;
    SetText(killText, std::to_string(gm.totalKills) + " / " + std::to_string(target));
    SetText(livesText, std::to_string(lives_ < 0 ? 0 : lives_));
    if (Text* t = sweetsText.get()) {
        const bool counted = level && level->isObjecttiveIncluded;
        // Hides the whole display, not just the number, in levels that do not count sweets.
        if (GameObject* display = t->gameObject().parent()) display->SetActive(counted);
        t->text = std::to_string(gm.objectivesAchieved) + " / " +
                  std::to_string(level ? level->totalObjectives : 0);
    }
}

void GuardMatch::TapAt(Vec2 world) {
    if (!playing()) return;
    if (GuardPlayer* p = player()) p->ThrowAt(world);
}

void GuardMatch::PetalThrown() {
    acted_ = true;
    Play(throwSFX);
}

void GuardMatch::PetalMissed() {
    if (!ended_) Play(missSFX);
}

void GuardMatch::Burst(Vec2 at) {
    ParticleSystem* p = burst.get();
    if (!p) return;
    p->transform().SetPosition({at.x, at.y, p->transform().position().z});
    p->Play();
}

// Checks ended_ rather than playing(), so a hit still counts while time is frozen. The labels are
// refreshed before the win test, so the final kill is on screen when the level closes.
void GuardMatch::EnemyHit(GuardEnemy& enemy, bool killed) {
    if (ended_) return;
    Play(hitSFX);
    if (!killed) return;
    Burst(enemy.transform().position().xy());
    GameManager& gm = GameManager::Instance();
    gm.totalKills += 1;
    ShowCounts();
    CheckWin();
}

void GuardMatch::EnemyReachedStage(GuardEnemy& /*enemy*/) {
    if (!playing()) return;
    Play(breachSFX);
    lives_ -= 1;
    ShowCounts();
    // With 3 lives, the third breach loses the level.
    if (lives_ <= 0) End(false);
}

void GuardMatch::SweetCaught(Vec2 at) {
    if (!playing()) return;
    Play(catchSFX);
    Burst(at);
    GameManager::Instance().objectivesAchieved += 1;
    ShowCounts();
    CheckWin();
}

// Both goals must be met, in either order, so kills and catches both call this.
void GuardMatch::CheckWin() {
    ZNT_GameController* c = controller.get();
    const Gameplay_Level_Props* level = c ? c->PlayingLevel() : nullptr;
    if (!level || ended_) return;
    const GameManager& gm = GameManager::Instance();
    const bool killsDone = gm.totalKills >= level->targetsToKill;
    const bool sweetsDone =
        !level->isObjecttiveIncluded || gm.objectivesAchieved >= level->totalObjectives;
    if (killsDone && sweetsDone) End(true);
}

void GuardMatch::End(bool won) {
    if (ended_) return;
    // Set before anything else, so a further breach or win in the same frame cannot report a
    // second result.
    ended_ = true;
    // The result is shown from now on: the countdown stops and cannot end the level again.
    GameManager::Instance().showStats = true;
    ClearField();
    ZNT_GameController* c = controller.get();
    if (!c) return;
    if (won)
        c->LevelComplete();
    else
        c->LevelFailed();
}

// Can run inside an enemy's own Update, through EnemyReachedStage and End. That enemy still writes
// its members afterwards, so this relies on Destroy deferring the removal.
void GuardMatch::ClearField() {
    for (const Ref<GuardEnemy>& e : enemies_) {
        if (GuardEnemy* enemy = e.get()) world().Destroy(&enemy->gameObject());
    }
    enemies_.clear();
    for (const Ref<GameObject>& s : sweets_) {
        if (GameObject* sweet = s.get()) world().Destroy(sweet);
    }
    sweets_.clear();
}

}  // namespace henna::game
