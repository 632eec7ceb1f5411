// Tween: moves, rotates and scales objects over time, driven by named parameters.
//
//   Tween::ScaleTo(*item, TweenArgs().Set("x", 1).Set("y", 1).Set("z", 1)
//                                    .Set("time", 0.5).Set("easeType", "easeOutBack"));
//
// Parameter names are matched without regard to case: "x", "y", "z" (the target; an axis left
// out keeps its current value), "time" (seconds, default 1), "delay" (seconds before it starts,
// default 0), "easeType" (an ease name of engine/services/Ease.h, default "linear"), "loopType"
// ("none", "loop" or "pingPong"), "isLocal" (move and rotate in the parent's space; default
// true for rotate and scale, false for move), "ignoreTimeScale" (run on real time, so a paused
// game still animates). A new tween of one kind on an object replaces the running one of that
// kind. Tweens end with their object. The world runs them once a frame, after Update.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/services/Ease.h"
#include "engine/services/Time.h"

namespace henna {

class GameObject;

/// Named tween parameters.
class TweenArgs {
  public:
    using Value = std::variant<double, bool, std::string>;

    TweenArgs& Set(std::string_view name, double value);
    TweenArgs& Set(std::string_view name, int value) {
        return Set(name, static_cast<double>(value));
    }
    TweenArgs& Set(std::string_view name, bool value);
    TweenArgs& Set(std::string_view name, std::string_view value);
    TweenArgs& Set(std::string_view name, const char* value) {
        return Set(name, std::string_view(value));
    }

    [[nodiscard]] const Value* Find(std::string_view name) const;
    [[nodiscard]] double Number(std::string_view name, double fallback) const;
    [[nodiscard]] bool Flag(std::string_view name, bool fallback) const;
    [[nodiscard]] std::string Text(std::string_view name, std::string_view fallback) const;

  private:
    std::map<std::string, Value> values_;  // keys in lower case
};

enum class TweenKind { Move, Rotate, Scale };
enum class TweenLoop { None, Loop, PingPong };

/// Id of a running tween; stays unique for the run.
using TweenId = uint64_t;

/// What a running tween reports about itself.
struct TweenInfo {
    TweenId id = 0;
    TweenKind kind = TweenKind::Move;
    std::string type;    ///< "move", "rotate" or "scale"
    bool loops = false;  ///< repeats (loop or ping-pong) until stopped
};

/// The tweens of one world.
class TweenRunner {
  public:
    /// Tweens on `clocks` (the frame time of the tree whose objects they move).
    explicit TweenRunner(const TimeState& clocks) : clocks_(clocks) {}

    TweenId Start(GameObject& object, TweenKind kind, const TweenArgs& args);
    /// Removes every running tween of the object.
    void Stop(const GameObject& object);
    [[nodiscard]] std::vector<TweenInfo> TweensOf(const GameObject& object) const;
    /// Sets the pause before each repetition of a looping tween (and before its next start).
    void SetDelay(TweenId id, double seconds);
    /// Advances every tween by this frame's time (the world calls it).
    void Step();
    [[nodiscard]] std::size_t count() const { return tweens_.size(); }
    /// Tweens that will end by themselves (not looping) on objects shown now: a pop-in, a
    /// coin flying.
    [[nodiscard]] std::size_t EndingCount() const;
    /// True when no tween that ends by itself runs and none is announced (TweensToCome): the
    /// scene's animations have settled.
    [[nodiscard]] bool Settled() const { return toCome_ == 0 && EndingCount() == 0; }

  private:
    struct Running {
        TweenId id = 0;
        ObjectId object;
        TweenKind kind = TweenKind::Move;
        Vec3 from{};
        Vec3 to{};
        double duration = 1.0;
        double delay = 0.0;        // still to wait before (re)starting
        double repeatDelay = 0.0;  // wait before each repetition
        double elapsed = 0.0;
        Ease ease = Ease::Linear;
        TweenLoop loop = TweenLoop::None;
        bool local = true;
        bool realtime = false;
        bool forward = true;
        bool done = false;
    };
    static Vec3 Read(const GameObject& o, TweenKind kind, bool local);
    static void Write(GameObject& o, TweenKind kind, bool local, Vec3 value);

    friend class TweensToCome;
    const TimeState& clocks_;
    std::vector<Running> tweens_;
    TweenId nextId_ = 1;
    std::size_t toCome_ = 0;
};

/// Announces tweens a routine is about to start (buttons waiting their turn to pop in), so
/// the world's animations do not count as settled meanwhile. Kept in the routine: the
/// announcement ends with it, also when the routine is cut short.
///
///   Routine Appear() { TweensToCome coming(world().tweens()); for (...) { Pop(item); co_await ...;
///   } }
class TweensToCome {
  public:
    explicit TweensToCome(TweenRunner& runner);
    ~TweensToCome();
    TweensToCome(const TweensToCome&) = delete;
    TweensToCome& operator=(const TweensToCome&) = delete;

  private:
    TweenRunner* runner_;
};

/// Static facade over the current world's tweens.
class Tween {
  public:
    static TweenId MoveTo(GameObject& object, const TweenArgs& args);
    static TweenId RotateTo(GameObject& object, const TweenArgs& args);
    static TweenId ScaleTo(GameObject& object, const TweenArgs& args);
    static void Stop(GameObject& object);
    [[nodiscard]] static std::vector<TweenInfo> TweensOf(const GameObject& object);
    static void SetDelay(TweenId id, double seconds);
};

}  // namespace henna
