#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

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
    const Vec2 s = t.lossyScale();
    const Vec2 size = effectiveSize();
    const Vec3 c = t.TransformPoint({offset.x, offset.y, 0});
    return Rect{c.xy(), {std::fabs(size.x * s.x), std::fabs(size.y * s.y)}};
}

Vec2 BoxCollider2D::effectiveSize() const {
    return (size.x > 0 && size.y > 0) ? size : transform().size();
}

struct Physics2D::Impl : b2ContactListener {
    struct BodyState {
        ObjectId collider;
        b2Body* body = nullptr;
        Vec2 halfSize{};
        int group = 0;
    };

    explicit Impl(World& w) : world(w), b2world(b2Vec2(0.0f, kGravity / kPointsPerMetre)) {
        b2world.SetContactListener(this);
        // Every fixture is a sensor: there is nothing to sweep for tunnelling.
        b2world.SetContinuousPhysics(false);
    }

    // A fixture carries the address of its body's state, which holds the collider's id: a
    // pointer-sized field cannot hold the 64-bit id itself in the browser, where pointers have
    // 32 bits. The states live in a node-based map, so their addresses stay put, and a body is
    // destroyed before its state is erased.
    static uintptr_t FixtureData(BodyState& s) { return reinterpret_cast<uintptr_t>(&s); }
    static ObjectId ColliderOf(b2Fixture* fixture) {
        return reinterpret_cast<const BodyState*>(fixture->GetUserData().pointer)->collider;
    }

    void BeginContact(b2Contact* contact) override {
        begun.emplace_back(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
    }

    static uint64_t Pack(ObjectId id) { return (uint64_t{id.generation} << 32) | id.index; }
    static ObjectId Unpack(uint64_t v) {
        return ObjectId{static_cast<uint32_t>(v & 0xffffffffu), static_cast<uint32_t>(v >> 32)};
    }

    void DestroyBody(BodyState& s) {
        if (s.body) b2world.DestroyBody(s.body);
        s.body = nullptr;
    }

    void Sync() {
        // Forget bodies whose collider is gone.
        for (auto it = bodies.begin(); it != bodies.end();) {
            if (!Object::Resolve(Unpack(it->first))) {
                DestroyBody(it->second);
                it = bodies.erase(it);
            } else {
                ++it;
            }
        }
        for (Component* c : world.colliders()) {
            auto* col = dynamic_cast<BoxCollider2D*>(c);
            if (!col) continue;
            const uint64_t key = Pack(col->id());
            const bool wanted = col->isActiveAndEnabled() && !col->gameObject().destroyPending();
            auto it = bodies.find(key);
            if (!wanted) {
                if (it != bodies.end() && it->second.body && it->second.body->IsEnabled())
                    it->second.body->SetEnabled(false);
                continue;
            }
            BodyState& s = bodies[key];
            s.collider = col->id();
            const Rect r = col->worldRect();
            const Vec2 half{std::max(r.size.x * 0.5f, 0.5f), std::max(r.size.y * 0.5f, 0.5f)};
            if (s.body && s.group != col->group) DestroyBody(s);
            if (s.body && (std::fabs(half.x - s.halfSize.x) > 0.01f ||
                           std::fabs(half.y - s.halfSize.y) > 0.01f)) {
                DestroyBody(s);
            }
            if (!s.body) {
                b2BodyDef def;
                def.type = b2_dynamicBody;  // contacts need a dynamic body on one side
                def.fixedRotation = true;
                def.gravityScale = 0.0f;
                // Moved by hand with SetTransform, which wakes nothing: a body left to fall
                // asleep while standing still would never begin another contact.
                def.allowSleep = false;
                def.position = ToB2(r.center);
                s.body = b2world.CreateBody(&def);
                b2PolygonShape shape;
                shape.SetAsBox(half.x / kPointsPerMetre, half.y / kPointsPerMetre);
                b2FixtureDef fd;
                fd.shape = &shape;
                fd.isSensor = true;
                // Colliders of one group never meet (gate-crashers need not find each other).
                fd.filter.groupIndex = static_cast<int16_t>(-std::clamp(col->group, 0, 32767));
                fd.density = 1.0f;
                fd.userData.pointer = FixtureData(s);
                s.body->CreateFixture(&fd);
                s.halfSize = half;
                s.group = col->group;
            }
            if (!s.body->IsEnabled()) s.body->SetEnabled(true);
            s.body->SetLinearVelocity({0, 0});
            s.body->SetTransform(ToB2(r.center), 0.0f);
        }
    }

    /// Falling bodies move by gravity; they are few and need nothing more than this.
    void Integrate(float dt) {
        for (Component* c : world.rigidbodies()) {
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

    World& world;
    b2World b2world;
    std::unordered_map<uint64_t, BodyState> bodies;
    std::vector<std::pair<ObjectId, ObjectId>> begun;
};

Physics2D::Physics2D(World& world) : impl_(std::make_unique<Impl>(world)) {}
Physics2D::~Physics2D() = default;

void Physics2D::Step() {
    const float dt = impl_->world.time().deltaTime;
    if (dt <= 0.0f) return;  // a paused game makes no contacts
    impl_->Integrate(dt);
    impl_->Sync();
    impl_->b2world.Step(dt, 6, 2);
    impl_->Report();
}

}  // namespace henna
