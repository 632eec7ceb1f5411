/*
 * Runs tweens as plain records that a once-a-frame step advances. Starting one turns the named
 * parameters into a record holding start value, target, timing and ease; each step then resolves
 * the object by id, eases the progress and writes the blended value to its transform. Records hold
 * ids rather than pointers, so a tween whose object is gone is dropped at the next step. The
 * static calls at the end forward to the current runner and do nothing without one.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/services/Current.h"
#include "engine/services/Log.h"

namespace henna {
namespace {

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char can hold.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

const char* TypeName(TweenKind kind) {
    switch (kind) {
        case TweenKind::Move:
            return "move";
        case TweenKind::Rotate:
            return "rotate";
        case TweenKind::Scale:
            return "scale";
    }
    return "move";
}

// `t` is not clamped, so an ease that overshoots carries the value past the target: from 0 to 1
// with t = 1.1 gives 1.1.
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

// The key is lowered here and again in Find, so "easeType" and "easetype" are one entry. A later
// Set replaces the value, even one of another type.
TweenArgs& TweenArgs::Set(std::string_view name, double value) {
    values_[Lower(name)] = value;
    return *this;
}
TweenArgs& TweenArgs::Set(std::string_view name, bool value) {
    values_[Lower(name)] = value;
    return *this;
}
// String literals arrive through the const char* overload; without it they would convert to bool
// and pick the wrong Set.
TweenArgs& TweenArgs::Set(std::string_view name, std::string_view value) {
    values_[Lower(name)] = std::string(value);
    return *this;
}

const TweenArgs::Value* TweenArgs::Find(std::string_view name) const {
    auto it = values_.find(Lower(name));
    return it == values_.end() ? nullptr : &it->second;
}

// A value of another type counts as missing and is not converted: after Set("x", "5") this returns
// the fallback. Flag and Text behave the same way, so an int 1 is no true.
double TweenArgs::Number(std::string_view name, double fallback) const {
    const Value* v = Find(name);
    return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : fallback;
}

bool TweenArgs::Flag(std::string_view name, bool fallback) const {
    const Value* v = Find(name);
    return v && std::holds_alternative<bool>(*v) ? std::get<bool>(*v) : fallback;
}

std::string TweenArgs::Text(std::string_view name, std::string_view fallback) const {
    const Value* v = Find(name);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v)
                                                        : std::string(fallback);
}

// `local` matters only for Move; rotation and scale use the local values either way. Write must
// pick the same space as Read, or the object would jump on the first step.
Vec3 TweenRunner::Read(const GameObject& o, TweenKind kind, bool local) {
    const Transform& t = o.transform();
    switch (kind) {
        case TweenKind::Move:
            return local ? t.localPosition() : t.position();
        case TweenKind::Rotate:
            return t.localEulerAngles();
        case TweenKind::Scale:
            return t.localScale();
    }
    return {};
}

void TweenRunner::Write(GameObject& o, TweenKind kind, bool local, Vec3 value) {
    Transform& t = o.transform();
    switch (kind) {
        case TweenKind::Move:
            if (local)
                t.SetLocalPosition(value);
            else
                t.SetPosition(value);
            break;
        case TweenKind::Rotate:
            t.SetLocalEulerAngles(value);
            break;
        case TweenKind::Scale:
            t.SetLocalScale(value);
            break;
    }
}

TweenId TweenRunner::Start(GameObject& object, TweenKind kind, const TweenArgs& args) {
    // Only a tween of the same kind is replaced, so a move and a scale can run side by side on one
    // object.
    std::erase_if(tweens_,
                  [&](const Running& r) { return r.object == object.id() && r.kind == kind; });
    Running r;
    // Ids start at 1, which leaves 0 free to mean that nothing was started.
    r.id = nextId_++;
    r.object = object.id();
    r.kind = kind;
    r.local = args.Flag("islocal", kind != TweenKind::Move);
    r.realtime = args.Flag("ignoretimescale", false);
    r.duration = std::max(0.0, args.Number("time", 1.0));
    r.delay = std::max(0.0, args.Number("delay", 0.0));
    // The start value is taken now, not when the delay ends, so changes made to the object during
    // the delay are overwritten. An axis not named gets its start as target: from (10, 20, 0) with
    // x = 50 goes to (50, 20, 0).
    r.from = Read(object, kind, r.local);
    r.to = {static_cast<float>(args.Number("x", r.from.x)),
            static_cast<float>(args.Number("y", r.from.y)),
            static_cast<float>(args.Number("z", r.from.z))};
    const std::string ease = args.Text("easetype", "linear");
    if (!EaseFromName(ease, r.ease)) {
        Log::Warning("Tween on " + object.Path() + ": no ease named '" + ease + "', using linear");
        r.ease = Ease::Linear;
    }
    const std::string loop = Lower(args.Text("looptype", "none"));
    // An unknown name only warns and leaves the tween playing once.
    if (loop == "loop")
        r.loop = TweenLoop::Loop;
    else if (loop == "pingpong")
        r.loop = TweenLoop::PingPong;
    else if (loop != "none")
        Log::Warning("Tween on " + object.Path() + ": no loop type '" + loop + "'");
    tweens_.push_back(r);
    return r.id;
}

// The object stays at the last value written; it does not jump to the target.
void TweenRunner::Stop(const GameObject& object) {
    std::erase_if(tweens_, [&](const Running& r) { return r.object == object.id(); });
}

std::vector<TweenInfo> TweenRunner::TweensOf(const GameObject& object) const {
    std::vector<TweenInfo> out;
    for (const Running& r : tweens_) {
        if (r.object == object.id())
            out.push_back({r.id, r.kind, TypeName(r.kind), r.loop != TweenLoop::None});
    }
    return out;
}

// Waiting tweens count too. Those on inactive objects do not, although Step still advances them.
std::size_t TweenRunner::EndingCount() const {
    std::size_t n = 0;
    for (const Running& r : tweens_) {
        if (r.loop != TweenLoop::None || r.done) continue;
        // Start took the id from a GameObject, which is what makes this downcast valid.
        const auto* o = static_cast<const GameObject*>(Object::Resolve(r.object));
        if (o && !o->destroyPending() && o->activeInHierarchy()) ++n;
    }
    return n;
}

// A counter rather than a flag, so overlapping announcements add up and Settled waits for the last
// to end. The runner must outlive this object.
TweensToCome::TweensToCome(TweenRunner& runner) : runner_(&runner) {
    ++runner_->toCome_;
}

TweensToCome::~TweensToCome() {
    --runner_->toCome_;
}

// Changes only the pause used at the next repetition, not a wait already running. An unknown id is
// ignored.
void TweenRunner::SetDelay(TweenId id, double seconds) {
    for (Running& r : tweens_) {
        if (r.id == id) r.repeatDelay = std::max(0.0, seconds);
    }
}

void TweenRunner::Step() {
    const TimeState& time = clocks_;
    // The loop holds references into tweens_, so nothing called from it may start or stop tweens.
    // Finished ones are marked and erased after the loop.
    for (Running& r : tweens_) {
        auto* o = static_cast<GameObject*>(Object::Resolve(r.object));
        if (!o || o->destroyPending()) {
            r.done = true;
            continue;
        }
        double dt = r.realtime ? time.unscaledDeltaTime : time.deltaTime;
        if (r.delay > 0.0) {
            // The part of the frame left after the wait goes to the tween: with delay 0.3 and dt
            // 0.5, it advances by 0.2 in this step.
            const double used = std::min(r.delay, dt);
            r.delay -= used;
            dt -= used;
            if (r.delay > 0.0) continue;
        }
        r.elapsed += dt;
        // A zero duration goes straight to the end value, which also avoids dividing by zero.
        const double t = r.duration > 0.0 ? std::min(1.0, r.elapsed / r.duration) : 1.0;
        // The way back runs the same ease in reverse: a quarter into it, the ease is evaluated at
        // 0.75.
        const float eased = EvaluateEase(r.ease, static_cast<float>(r.forward ? t : 1.0 - t));
        Write(*o, r.kind, r.local, Lerp(r.from, r.to, eased));
        if (t < 1.0) continue;
        switch (r.loop) {
            case TweenLoop::None:
                r.done = true;
                break;
            case TweenLoop::Loop:
                // Time past the end is not carried over. The object rests at the target during the
                // pause, then starts again from `from`.
                r.elapsed = 0.0;
                r.delay = r.repeatDelay;
                break;
            case TweenLoop::PingPong:
                r.elapsed = 0.0;
                // Start and target stay as they are; only the direction of progress flips.
                r.forward = !r.forward;
                r.delay = r.repeatDelay;
                break;
        }
    }
    std::erase_if(tweens_, [](const Running& r) { return r.done; });
}

namespace {
// May be null, so each caller below checks it and falls back to 0, an empty list or no action.
TweenRunner* Runner() {
    return Current<TweenRunner>::Get();
}
}  // namespace

TweenId Tween::MoveTo(GameObject& object, const TweenArgs& args) {
    TweenRunner* r = Runner();
    return r ? r->Start(object, TweenKind::Move, args) : 0;
}
TweenId Tween::RotateTo(GameObject& object, const TweenArgs& args) {
    TweenRunner* r = Runner();
    return r ? r->Start(object, TweenKind::Rotate, args) : 0;
}
TweenId Tween::ScaleTo(GameObject& object, const TweenArgs& args) {
    TweenRunner* r = Runner();
    return r ? r->Start(object, TweenKind::Scale, args) : 0;
}
void Tween::Stop(GameObject& object) {
    if (TweenRunner* r = Runner()) r->Stop(object);
}
std::vector<TweenInfo> Tween::TweensOf(const GameObject& object) {
    TweenRunner* r = Runner();
    return r ? r->TweensOf(object) : std::vector<TweenInfo>{};
}
void Tween::SetDelay(TweenId id, double seconds) {
    if (TweenRunner* r = Runner()) r->SetDelay(id, seconds);
}

}  // namespace henna
