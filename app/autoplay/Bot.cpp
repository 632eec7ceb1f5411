/*
 * Drives the bot once per frame from the run loop's hook. Each frame takes in newly loaded scenes,
 * replacing the running plan for each, then checks the time budget, then lets whatever lies over
 * the scene have the frame, and steps the plan only when nothing does. Plan and overlay tap are
 * separate coroutines sharing one finger, so only one of them is stepped in a frame. Giving up and
 * being done are flags that end the run, and Finish turns them into the exit code.
 */
#include "app/autoplay/Bot.h"

#include <ostream>

#include "app/autoplay/Gestures.h"
#include "app/autoplay/Plans.h"
#include "app/autoplay/SceneView.h"
#include "engine/backends/Backend.h"
#include "engine/input/Camera.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/world/World.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/NoVideoPanel.h"
#include "game/core/SaveData.h"
#include "sdk/AdScreen.h"

namespace henna::autoplay {
namespace {

// Without a main camera the canvas point is used as the screen point unchanged.
Vec2 ToScreen(Vec2 canvas) {
    Camera* camera = Camera::main();
    return camera ? camera->WorldToScreenPoint({canvas.x, canvas.y, 0}).xy() : canvas;
}

bool IsRewarded(sdk::AdKind kind) {
    return kind == sdk::AdKind::RewardedVideo || kind == sdk::AdKind::RewardedPlacement;
}

// Wraps TapObject because a TaskRunner takes only tasks without a result.
BotTask<> TapOnce(Bot& bot, Ref<GameObject> object) {
    co_await TapObject(bot, object);
}

}  // namespace

Bot::Bot(std::ostream& out, BotSettings settings) : out_(out), settings_(settings) {
    // The sink only notes the first such error; the next BeforeFrame turns it into the stuck line.
    // It captures this, so the destructor has to remove it.
    logSink_ = Log::AddSink([this](const LogLine& line) {
        // The engine reports a scene it cannot load and keeps the old one running.
        if (line.level == LogLevel::Error && !loadError_ &&
            line.text.find("could not be loaded") != std::string::npos)
            loadError_ = line.text;
    });
}

Bot::~Bot() {
    plan_.Stop();
    overlay_.Stop();
    Log::RemoveSink(logSink_);
}

// An earlier hook is kept and runs first; if it stops the run, the bot does not see that frame.
// The new hook captures this, so the bot must outlive its calls.
void Bot::Install(FrameHooks& hooks) {
    hooks.beforeFrame = [this, next = std::move(hooks.beforeFrame)](World& world) {
        if (next && !next(world)) return false;
        return BeforeFrame(world);
    };
}

double Bot::Now() const {
    return world_ ? world_->time().realtime : 0.0;
}

int32_t Bot::Coins() {
    return game::SaveData::Instance().Coins;
}

void Bot::Line(const std::string& text) {
    out_ << "autoplay: " << text << std::endl;
}

void Bot::GiveUp(const std::string& reason) {
    GiveUpIn(scene_.empty() ? std::string("(no scene)") : scene_, reason);
}

// The first reason wins, and once Done was called no stuck line is written, so a finished run
// cannot also report being stuck.
void Bot::GiveUpIn(const std::string& where, const std::string& reason) {
    if (!gaveUp_ && !done_) {
        gaveUp_ = true;
        Line("stuck in " + where + ": " + reason);
    }
}

void Bot::ReportPurchase(std::string_view category, int index, int32_t price) {
    Line("bought " + scene_ + "/" + std::string(category) + "/" + std::to_string(index) + " for " +
         std::to_string(price));
}

void Bot::ReportDailyReward(int amount, std::string_view unit) {
    Line("daily reward " + std::to_string(amount) + " " + std::string(unit));
}

void Bot::PushDown(Vec2 canvas) {
    world_->pointer().Push(PointerKind::Down, ToScreen(canvas));
    fingerDown_ = true;
    finger_ = canvas;
}

void Bot::PushMove(Vec2 canvas) {
    world_->pointer().Push(PointerKind::Move, ToScreen(canvas));
    finger_ = canvas;
}

// Releases at the last pushed point, converted anew with the current camera.
void Bot::PushUp() {
    world_->pointer().Push(PointerKind::Up, ToScreen(finger_));
    fingerDown_ = false;
}

void Bot::LeaveScene() {
    if (scene_.empty()) return;
    // The levels route reports its levels, not the scenes it passes.
    if (settings_.route == BotRoute::Story)
        Line(scene_ + " done, coins=" + std::to_string(Coins()));
    // Set before the next scene's plan is made, so that plan can already ask storyDone.
    if (scene_ == "Wedding") storyDone_ = true;
}

void Bot::EnterScene(const std::string& name) {
    // A plan cut short by the switch may still hold the finger down.
    if (fingerDown_) PushUp();
    // A tap still under way was aimed at an object of the scene being left.
    overlay_.Stop();
    scene_ = name;
    sceneStart_ = Now();
    doing_.clear();
    plan_.Start(PlanFor(*this));
}

// While this returns true the plan is not stepped and stays at its current wait. The scene's time
// budget keeps running, though.
bool Bot::HandleOverlays() {
    if (overlay_.running()) {
        overlay_.Step();
        return true;
    }
    overlayDoing_.clear();
    World& world = *world_;
    auto* overlay = FindComponent<game::AdOverlay>(world);
    const std::optional<sdk::ActiveAdInfo> ad = sdk::ActiveAd();
    if (ad || (overlay && Shown(overlay->fullScreen()))) {
        if (ad && IsRewarded(ad->kind)) {
            // Watched to its end: closing it early would pay nothing.
            if (!rewardedOnScreen_) ++rewardedSeen_;
            // Counts a video once however many frames it stays up; the flag is cleared when no ad
            // is left on screen.
            rewardedOnScreen_ = true;
            overlayDoing_ = "watching a rewarded video";
            return true;
        }
        overlayDoing_ = "waiting to close an ad";
        if (overlay && Shown(overlay->closeButton()) &&
            PressPoint(world, *overlay->closeButton())) {
            overlay_.Start(TapOnce(*this, Ref<GameObject>(overlay->closeButton())));
            overlay_.Step();
        }
        return true;  // wait until the ad may be closed
    }
    rewardedOnScreen_ = false;
    if (auto* panel = FindComponent<game::NoVideoPanel>(world);
        panel && Shown(&panel->gameObject())) {
        std::vector<Button*> buttons;
        panel->gameObject().GetComponentsInChildren<Button>(buttons);
        // Taps the first button that can be pressed; with none, the plan gets the frame.
        for (Button* b : buttons) {
            if (!PressPoint(world, b->gameObject())) continue;
            ++panelsClosed_;
            overlay_.Start(TapOnce(*this, Ref<GameObject>(&b->gameObject())));
            overlay_.Step();
            return true;
        }
    }
    return false;
}

bool Bot::BeforeFrame(World& world) {
    world_ = &world;
    if (gaveUp_) return false;
    if (loadError_) {
        GiveUp(*loadError_);
        return false;
    }

    const std::vector<std::string>& history = world.scenes().history();
    if (!started_ && history.empty()) {
        GiveUp("no scene was loaded");
        return false;
    }
    started_ = true;
    // Several scenes may have loaded since the last frame; each is entered and left in turn, so
    // none misses its report.
    while (scenesSeen_ < history.size()) {
        LeaveScene();
        // The first scene counts too: with maxScenes at 40, the 41st history entry gives up.
        if (++sceneSwitches_ > settings_.maxScenes) {
            GiveUp(std::string(settings_.route == BotRoute::Story ? "the story" : "the levels") +
                   " did not end after " + std::to_string(settings_.maxScenes) + " scenes");
            return false;
        }
        EnterScene(history[scenesSeen_++]);
    }

    if (Now() - sceneStart_ > settings_.sceneBudget) {
        // An overlay is named before the plan, since it is what holds the plan up.
        const std::string& what = overlayDoing_.empty() ? doing_ : overlayDoing_;
        GiveUp("no progress for " + std::to_string(static_cast<int>(settings_.sceneBudget)) + " s" +
               (what.empty() ? std::string() : " while " + what));
        return false;
    }
    if (HandleOverlays()) return true;
    if (!plan_.Step()) {
        if (gaveUp_ || done_) return false;
        // The plan has done its part; the scene leaves by itself (bar, splash, load).
        if (doing_.empty()) doing_ = "waiting for the next scene";
    }
    // The plan may have given up during this step while still counting as waiting.
    return !gaveUp_;
}

// Giving up outranks done. With neither flag set the run ended early, so GiveUp still writes its
// line and the code is 1.
int Bot::Finish() {
    plan_.Stop();
    overlay_.Stop();
    if (gaveUp_) return 1;
    if (done_) {
        Line("finished, coins=" + std::to_string(Coins()));
        return 0;
    }
    GiveUp(settings_.route == BotRoute::Story ? "the run ended before the story was played through"
                                              : "the run ended before every level was won");
    return 1;
}

}  // namespace henna::autoplay
