// SensorContacts against the reference it stands in for: a Box2D world of dynamic sensor bodies
// moved with SetTransform and stepped once a frame (how the game's contacts were found before).
// Both get the same random fields of boxes (moving, jumping, switched off and on, placed while
// off, destroyed, made anew, in groups, some near the origin where rounding moves a stepped
// body) and must begin the same contacts in the same order, frame by frame.
#include "engine/physics/SensorContacts.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace henna {
namespace {

using Began = std::vector<std::pair<int, int>>;

class ReferenceWorld : public b2ContactListener {
  public:
    ReferenceWorld() : world_(b2Vec2(0.0f, 9.8f)) {
        world_.SetContactListener(this);
        world_.SetContinuousPhysics(false);
    }
    void Create(int id, b2Vec2 at, b2Vec2 half, int16_t group) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.gravityScale = 0.0f;
        def.allowSleep = false;
        def.position = at;
        b2Body* body = world_.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(half.x, half.y);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.isSensor = true;
        fd.filter.groupIndex = group;
        fd.density = 1.0f;
        fd.userData.pointer = static_cast<uintptr_t>(id);
        body->CreateFixture(&fd);
        bodies_[id] = body;
    }
    void Destroy(int id) {
        world_.DestroyBody(bodies_.at(id));
        bodies_.erase(id);
    }
    void SetEnabled(int id, bool enabled) { bodies_.at(id)->SetEnabled(enabled); }
    void Place(int id, b2Vec2 at) {
        bodies_.at(id)->SetLinearVelocity({0, 0});
        bodies_.at(id)->SetTransform(at, 0.0f);
    }
    Began Step() {
        began_.clear();
        world_.Step(1.0f / 60.0f, 6, 2);
        return began_;
    }

  private:
    void BeginContact(b2Contact* contact) override {
        began_.emplace_back(static_cast<int>(contact->GetFixtureA()->GetUserData().pointer),
                            static_cast<int>(contact->GetFixtureB()->GetUserData().pointer));
    }
    b2World world_;
    std::map<int, b2Body*> bodies_;
    Began began_;
};

class Candidate {
  public:
    void Create(int id, b2Vec2 at, b2Vec2 half, int16_t group) {
        ids_[id] = id;
        boxes_[id] = contacts_.CreateBox(&ids_[id], at, half, group);
    }
    void Destroy(int id) {
        contacts_.DestroyBox(boxes_.at(id));
        boxes_.erase(id);
    }
    void SetEnabled(int id, bool enabled) { contacts_.SetEnabled(boxes_.at(id), enabled); }
    void Place(int id, b2Vec2 at) { contacts_.SetPosition(boxes_.at(id), at); }
    Began Step() {
        Began began;
        contacts_.Step([&](void* a, void* b) {
            began.emplace_back(*static_cast<int*>(a), *static_cast<int*>(b));
        });
        return began;
    }

  private:
    SensorContacts contacts_;
    std::map<int, int> ids_;  // node-based: the addresses handed out stay put
    std::map<int, SensorBox*> boxes_;
};

struct Piece {
    b2Vec2 at;
    b2Vec2 half;
    b2Vec2 velocity;
    int16_t group = 0;
    bool enabled = true;
};

// Plays one random field on both and returns the first frame where they differ (-1: none).
int FirstDifference(uint32_t seed, int frames, int& contactsBegun) {
    std::mt19937 rng(seed);
    auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    auto chance = [&](float p) { return uniform(0.0f, 1.0f) < p; };
    ReferenceWorld reference;
    Candidate candidate;
    std::map<int, Piece> pieces;
    int nextId = 1;
    auto create = [&] {
        Piece p;
        // A few pieces sit within a point of an axis, where a stepped body can shift by a
        // rounding error; the rest anywhere on a 5.4 x 9.6 m canvas.
        const bool nearAxis = chance(0.15f);
        p.at = {nearAxis ? uniform(-0.01f, 0.01f) : uniform(0.0f, 5.4f), uniform(0.0f, 9.6f)};
        p.half = {uniform(0.005f, 0.6f), uniform(0.005f, 0.6f)};
        // Whole steps of 0.1 m land bounds exactly on the edge of the broad phase's margin.
        p.velocity = chance(0.3f)
                         ? b2Vec2{0.1f * static_cast<float>(static_cast<int>(uniform(-2, 3))), 0.0f}
                         : b2Vec2{uniform(-0.08f, 0.08f), uniform(-0.08f, 0.08f)};
        p.group =
            chance(0.4f) ? static_cast<int16_t>(-static_cast<int>(uniform(1, 4))) : int16_t{0};
        const int id = nextId++;
        pieces[id] = p;
        reference.Create(id, p.at, p.half, p.group);
        candidate.Create(id, p.at, p.half, p.group);
    };
    for (int i = 0; i < 50; ++i)
        create();
    contactsBegun = 0;
    for (int frame = 0; frame < frames; ++frame) {
        std::vector<int> ids;
        for (const auto& [id, p] : pieces)
            ids.push_back(id);
        for (int id : ids) {
            Piece& p = pieces[id];
            if (chance(0.01f)) {
                reference.Destroy(id);
                candidate.Destroy(id);
                pieces.erase(id);
                continue;
            }
            if (chance(0.03f)) {
                p.enabled = !p.enabled;
                reference.SetEnabled(id, p.enabled);
                candidate.SetEnabled(id, p.enabled);
            }
            if (!p.enabled) {
                // Now and then one is placed while it is off (often near the axis, where a step
                // shifts it), and must be found there when on.
                if (chance(0.05f)) {
                    p.at = {chance(0.5f) ? uniform(-0.01f, 0.01f) : uniform(0.0f, 5.4f),
                            uniform(0.0f, 9.6f)};
                    reference.Place(id, p.at);
                    candidate.Place(id, p.at);
                }
                continue;
            }
            if (chance(0.02f))
                p.at = {uniform(0.0f, 5.4f), uniform(0.0f, 9.6f)};  // a jump
            else if (!chance(0.3f))  // else it stands still this frame
                p.at += p.velocity;
            if (p.at.x < -0.5f || p.at.x > 5.9f) p.velocity.x = -p.velocity.x;
            if (p.at.y < -0.5f || p.at.y > 10.1f) p.velocity.y = -p.velocity.y;
            reference.Place(id, p.at);
            candidate.Place(id, p.at);
        }
        while (chance(0.4f))
            create();
        const Began expected = reference.Step();
        if (candidate.Step() != expected) return frame;
        contactsBegun += static_cast<int>(expected.size());
    }
    return -1;
}

TEST(SensorContacts, BeginTheContactsASteppedBox2DWorldBeginsInItsOrder) {
    // Many fields, since the rarest orderings (a pair made at the very end of a step, after a
    // body was shifted by a rounding error) show up only in some of them.
    for (uint32_t seed = 1; seed <= 32; ++seed) {
        int begun = 0;
        EXPECT_EQ(FirstDifference(seed, 400, begun), -1) << "seed " << seed;
        EXPECT_GT(begun, 100) << "seed " << seed << ": the field should meet a lot";
    }
}

}  // namespace
}  // namespace henna
