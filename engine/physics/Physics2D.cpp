#include "engine/physics/Physics2D.h"

#include <box2d/b2_math.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/SensorContacts.h"

namespace henna {
namespace {
// Box2D works best with bodies around a metre; a metre here is 100 points.
constexpr float kPointsPerMetre = 100.0f;
b2Vec2 ToB2(Vec2 p) {
    return {p.x / kPointsPerMetre, p.y / kPointsPerMetre};
}
}  // namespace

Rect BoxCollider2D::worldRect() const {
    const Transform& t = transform();
    Vec2 s;
    const Vec3 c = t.TransformPoint({offset.x, offset.y, 0}, s);
    const Vec2 size = effectiveSize();
    return Rect{c.xy(), {std::fabs(size.x * s.x), std::fabs(size.y * s.y)}};
}

Vec2 BoxCollider2D::effectiveSize() const {
    return (size.x > 0 && size.y > 0) ? size : transform().size();
}

struct Physics2D::Impl {
    struct BodyState {
        ObjectId collider;
        SensorBox* body = nullptr;
        Vec2 halfSize{};
        int group = 0;
        // Copies of the box's own place and state, kept here beside the rest: a frame compares
        // every collider's place with its box's, and the boxes are elsewhere in memory, most of
        // them untouched from one frame to the next (the comparison was the frame's costliest
        // cache miss).
        b2Vec2 placedAt{0.0f, 0.0f};  ///< the box's position (SensorBox::xf.p)
        bool enabled = false;         ///< SensorContacts::IsEnabled(body)
        // The collider's world rectangle, and what it was worked out from: walking up the
        // transforms to it again every frame, for colliders that nearly all stand still, cost
        // more than everything else in a frame's contacts.
        Rect rect{};
        uint64_t rectStamp = 0;  ///< the transform's placement stamp then
        Vec2 rectOffset{};       ///< the collider's offset and size then
        Vec2 rectSize{};
        bool rectKnown = false;
    };

    // The collider's world rectangle: the one worked out before while nothing it depends on
    // has changed since (the same bits), else worked out again.
    static Rect WorldRectOf(const BoxCollider2D& col, BodyState& s) {
        const uint64_t stamp = col.transform().placementStamp();
        if (s.rectKnown && s.rectStamp == stamp && SameBits(s.rectOffset, col.offset) &&
            SameBits(s.rectSize, col.size))
            return s.rect;
        s.rect = col.worldRect();
        s.rectStamp = stamp;
        s.rectOffset = col.offset;
        s.rectSize = col.size;
        s.rectKnown = true;
        return s.rect;
    }
    static bool SameBits(Vec2 a, Vec2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    /// What Sync keeps of each collider, beside it (the same index as in `colliders`).
    struct Tracked {
        BodyState* state = nullptr;  ///< its entry in `bodies`, once it has one
        bool box = false;            ///< a box: the only colliders there are (the type is final)
    };

    Impl(const TimeState& clocks, const std::vector<Component*>& colliders,
         const std::vector<Component*>& rigidbodies)
        : clocks(clocks), colliders(colliders), rigidbodies(rigidbodies) {}

    static uint64_t Pack(ObjectId id) { return (uint64_t{id.generation} << 32) | id.index; }
    static ObjectId Unpack(uint64_t v) {
        return ObjectId{static_cast<uint32_t>(v & 0xffffffffu), static_cast<uint32_t>(v >> 32)};
    }

    void DestroyBody(BodyState& s) {
        if (s.body) contacts.DestroyBox(s.body);
        s.body = nullptr;
        s.enabled = false;
    }

    void Sync() {
        // Forget bodies whose collider is gone. The map's own order is kept, as the order the
        // boxes go in decides which ids the broad phase hands out next.
        if (collidersGone) {
            collidersGone = false;
            for (auto it = bodies.begin(); it != bodies.end();) {
                if (!Object::Resolve(Unpack(it->first))) {
                    DestroyBody(it->second);
                    it = bodies.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            Tracked& tracked = trackedColliders[i];
            if (!tracked.box) continue;
            auto* col = static_cast<BoxCollider2D*>(colliders[i]);
            const bool wanted = col->isActiveAndEnabled() && !col->gameObject().destroyPending();
            if (!wanted) {
                BodyState* s = tracked.state;
                if (s && s->body && s->enabled) {
                    contacts.SetEnabled(s->body, false);
                    s->enabled = false;
                }
                continue;
            }
            if (!tracked.state) {
                tracked.state = &bodies[Pack(col->id())];
                tracked.state->collider = col->id();
            }
            BodyState& s = *tracked.state;
            const Rect r = WorldRectOf(*col, s);
            const Vec2 half{std::max(r.size.x * 0.5f, 0.5f), std::max(r.size.y * 0.5f, 0.5f)};
            if (s.body && s.group != col->group) DestroyBody(s);
            if (s.body && (std::fabs(half.x - s.halfSize.x) > 0.01f ||
                           std::fabs(half.y - s.halfSize.y) > 0.01f)) {
                DestroyBody(s);
            }
            if (!s.body) {
                // The box carries the address of its state, which holds the collider's id (a
                // pointer cannot hold the 64-bit id in the browser, where it has 32 bits). The
                // states live in a node-based map, so their addresses stay put, and a box is
                // destroyed before its state is erased. Colliders of one group never meet
                // (gate-crashers need not find each other).
                s.body = contacts.CreateBox(
                    &s, ToB2(r.center), {half.x / kPointsPerMetre, half.y / kPointsPerMetre},
                    static_cast<int16_t>(-std::clamp(col->group, 0, 32767)));
                s.halfSize = half;
                s.group = col->group;
                s.placedAt = s.body->xf.p;
                s.enabled = true;
            }
            if (!s.enabled) {
                contacts.SetEnabled(s.body, true);
                s.enabled = true;
            }
            // As SensorContacts::SetPosition compares, without reaching for the box.
            const b2Vec2 at = ToB2(r.center);
            if (at.x != s.placedAt.x || at.y != s.placedAt.y) {
                contacts.SetPosition(s.body, at);
                s.placedAt = at;
            }
        }
    }

    /// Falling bodies move by gravity; they are few and need nothing more than this.
    void Integrate(float dt) {
        for (Component* c : rigidbodies) {
            auto* rb = static_cast<Rigidbody2D*>(c);
            if (!rb || !rb->isActiveAndEnabled() || !rb->isSimulated()) continue;
            rb->velocity.y += kGravity * rb->gravityScale * dt;
            Transform& t = rb->transform();
            const Vec3 p = t.position();
            t.SetPosition({p.x + rb->velocity.x * dt, p.y + rb->velocity.y * dt, p.z});
        }
    }

    void Report() {
        auto events = std::move(begun);
        begun.clear();
        for (auto& [a, b] : events) {
            auto* ca = static_cast<BoxCollider2D*>(Object::Resolve(a));
            auto* cb = static_cast<BoxCollider2D*>(Object::Resolve(b));
            if (!ca || !cb || &ca->gameObject() == &cb->gameObject()) continue;
            if (!ca->isTrigger && !cb->isTrigger) continue;
            Tell(*ca, *cb);
            // The first call may have switched things off: check again before the second.
            ca = static_cast<BoxCollider2D*>(Object::Resolve(a));
            cb = static_cast<BoxCollider2D*>(Object::Resolve(b));
            if (ca && cb) Tell(*cb, *ca);
        }
    }

    static void Tell(BoxCollider2D& self, BoxCollider2D& other) {
        if (!self.isActiveAndEnabled() || !other.isActiveAndEnabled()) return;
        GameObject& o = self.gameObject();
        const ObjectId otherId = other.id();
        for (std::size_t i = 0; i < o.componentCount(); ++i) {
            Component* c = o.component(i);
            auto* live = static_cast<BoxCollider2D*>(Object::Resolve(otherId));
            if (!live) return;
            if (c->isActiveAndEnabled()) c->OnTriggerEnter2D(*live);
        }
    }

    const TimeState& clocks;
    const std::vector<Component*>& colliders;
    const std::vector<Component*>& rigidbodies;
    SensorContacts contacts;
    std::unordered_map<uint64_t, BodyState> bodies;
    std::vector<Tracked> trackedColliders;
    bool collidersGone = false;  ///< a collider left since Sync last looked for bodies to forget
    std::vector<std::pair<ObjectId, ObjectId>> begun;
};

Physics2D::Physics2D(const TimeState& clocks)
    : impl_(std::make_unique<Impl>(clocks, colliders_, rigidbodies_)) {}
Physics2D::~Physics2D() = default;

void Physics2D::Track(Component& component) {
    if (dynamic_cast<Collider2D*>(&component)) {
        colliders_.push_back(&component);
        // A type check is cheaper here, once, than a cast through the hierarchy every frame.
        impl_->trackedColliders.push_back({nullptr, typeid(component) == typeid(BoxCollider2D)});
    }
    if (dynamic_cast<Rigidbody2D*>(&component)) rigidbodies_.push_back(&component);
}

void Physics2D::Forget(const std::vector<Component*>& removed) {
    if (removed.empty() || (colliders_.empty() && rigidbodies_.empty())) return;
    std::unordered_set<const Component*> gone(removed.begin(), removed.end());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        if (gone.contains(colliders_[i])) {
            impl_->collidersGone = true;
            continue;
        }
        colliders_[kept] = colliders_[i];
        impl_->trackedColliders[kept] = impl_->trackedColliders[i];
        ++kept;
    }
    colliders_.resize(kept);
    impl_->trackedColliders.resize(kept);
    std::erase_if(rigidbodies_, [&](Component* c) { return gone.contains(c); });
}

void Physics2D::Step() {
    const float dt = impl_->clocks.deltaTime;
    if (dt <= 0.0f) return;  // a paused game makes no contacts
    impl_->Integrate(dt);
    impl_->Sync();
    impl_->contacts.Step([this](void* a, void* b) {
        impl_->begun.emplace_back(static_cast<const Impl::BodyState*>(a)->collider,
                                  static_cast<const Impl::BodyState*>(b)->collider);
    });
    for (SensorBox* box : impl_->contacts.shiftedByLastStep())
        static_cast<Impl::BodyState*>(box->userData)->placedAt = box->xf.p;
    impl_->Report();
}

}  // namespace henna
