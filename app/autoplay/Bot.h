// Bot: the player bot of `henna --autoplay`. It plays the whole story as a player would.
//
// It looks at the scene (objects, their components and what the game shows) and acts only
// through pointer input: presses, drags and releases at the screen points of what it sees,
// queued through the world's pointer router. It never calls the game's operations.
//
//   Bot bot(std::cout);
//   FrameHooks hooks;
//   bot.Install(hooks);                      // runs before every frame
//   RunLoop(world, backend, loop, hooks);
//   return bot.Finish();                     // last line; 0 when the story was played through
//
// Each scene gets a plan (Plans.h) chosen from what the scene holds; the plan runs as a
// coroutine a frame at a time. Around the plans the bot closes the interstitials the ad
// networks show, watches rewarded videos to their end, reports every scene it leaves, and gives
// up with a reason when a scene makes no progress for `sceneBudget` seconds of game time.
//
// Lines on its output:
//   autoplay: <Scene> done, coins=<N>                   a scene was left
//   autoplay: bought <Scene>/<category>/<index> for <price>
//   autoplay: daily reward <amount> <unit>              the menu's daily reward was claimed
//   autoplay: finished, coins=<N>                       last line of a full play (exit 0)
//   autoplay: stuck in <Scene>: <reason>                last line when it gave up (exit 1)
// The levels route (BotRoute::Levels) reports levels instead of scenes:
//   autoplay: level <N> won, coins=<C>   /   autoplay: level <N> lost, coins=<C>
//   autoplay: bought character <K> for <P>
//   autoplay: stuck in level <N>: lost 5 times
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/BotTask.h"
#include "engine/core/Math.h"

namespace henna {
class World;
struct FrameHooks;
}  // namespace henna

namespace henna::autoplay {

/// What the bot plays: the story, or every level of the mini-game.
enum class BotRoute { Story, Levels };

/// Where the levels route stands; it lives across the scenes the route passes.
struct LevelsRun {
    int level = 0;                ///< 0-based normal level to play next
    int losses = 0;               ///< losses of that level so far
    int character = 0;            ///< the character to play with (the one bought, else the first)
    bool bought = false;          ///< a character was bought
    bool wantBuy = false;         ///< go and buy the cheapest locked character
    bool allWon = false;          ///< the last level was won
    std::vector<int32_t> prices;  ///< coin price of each character still locked, -1 when open
};

struct BotSettings {
    BotRoute route = BotRoute::Story;
    double sceneBudget = 120.0;  ///< game seconds a scene may take before the bot gives up
    int maxScenes = 40;          ///< scene switches before the bot gives up on a loop
    float maxStep = 40.0f;       ///< canvas points the finger moves per frame, at most
};

class Bot {
  public:
    explicit Bot(std::ostream& out, BotSettings settings = {});
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    /// Hooks the bot into the run loop (before every frame).
    void Install(FrameHooks& hooks);
    /// Looks at the world and queues this frame's pointer input; false stops the run.
    bool BeforeFrame(World& world);
    /// After the run: writes the last line (unless the bot gave up) and returns the exit code.
    int Finish();

    // ---- for the plans ----------------------------------------------------------
    [[nodiscard]] World& world() const { return *world_; }
    /// Game seconds since the run started (frame time; it runs on while the game is paused).
    [[nodiscard]] double Now() const;
    /// The coin balance of the progress record.
    [[nodiscard]] static int32_t Coins();
    /// The scene the bot is in.
    [[nodiscard]] const std::string& scene() const { return scene_; }
    /// True once the wedding was left: the story has been played through.
    [[nodiscard]] bool storyDone() const { return storyDone_; }
    [[nodiscard]] BotRoute route() const { return settings_.route; }
    [[nodiscard]] LevelsRun& levels() { return levels_; }
    /// Gives up with "stuck in <where>: <reason>".
    void GiveUpIn(const std::string& where, const std::string& reason);
    /// Writes one line of the bot's report ("autoplay: " + text).
    void Report(const std::string& text) { Line(text); }
    /// What the plan is at; named when the scene runs out of time.
    void Doing(std::string what) { doing_ = std::move(what); }
    /// Gives up: writes the stuck line (once). The plan then awaits Halt().
    void GiveUp(const std::string& reason);
    /// Writes the purchase line.
    void ReportPurchase(std::string_view category, int index, int32_t price);
    /// "daily reward <amount> <unit>".
    void ReportDailyReward(int amount, std::string_view unit);
    /// The story is played through: the run ends when the plan ends (or the game quits).
    void Done() { done_ = true; }
    /// Rewarded videos seen on screen so far, and no-video panels closed.
    [[nodiscard]] int rewardedVideosSeen() const { return rewardedSeen_; }
    [[nodiscard]] int noVideoPanelsClosed() const { return panelsClosed_; }

    // ---- the finger ---------------------------------------------------------------
    /// Queues a press at a canvas point (dispatched in this frame).
    void PushDown(Vec2 canvas);
    void PushMove(Vec2 canvas);
    void PushUp();
    [[nodiscard]] bool fingerDown() const { return fingerDown_; }
    [[nodiscard]] Vec2 finger() const { return finger_; }
    [[nodiscard]] float maxStep() const { return settings_.maxStep; }

  private:
    void EnterScene(const std::string& name);
    void LeaveScene();
    /// Handles what lies over the scene (ads, the no-video panel); true while it does.
    bool HandleOverlays();
    void Line(const std::string& text);

    std::ostream& out_;
    BotSettings settings_;
    World* world_ = nullptr;
    int logSink_ = 0;
    std::optional<std::string> loadError_;

    std::size_t scenesSeen_ = 0;  // entries of the scene history taken in
    int sceneSwitches_ = 0;
    std::string scene_;
    double sceneStart_ = 0.0;
    std::string doing_;
    std::string overlayDoing_;  // what lies over the plan, when something does
    bool storyDone_ = false;
    LevelsRun levels_;
    bool done_ = false;
    bool gaveUp_ = false;
    bool started_ = false;

    TaskRunner plan_;
    TaskRunner overlay_;
    int rewardedSeen_ = 0;
    bool rewardedOnScreen_ = false;
    int panelsClosed_ = 0;

    bool fingerDown_ = false;
    Vec2 finger_{};
};

}  // namespace henna::autoplay
