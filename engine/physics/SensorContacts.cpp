#include "engine/physics/SensorContacts.h"

#include <box2d/b2_collision.h>

#include <algorithm>
#include <cstring>

namespace henna {
namespace {

// The centre of mass a dynamic Box2D body of density 1 computes for the box: not exactly its
// middle, by a rounding error, and a body's position goes through it once per step.
b2Vec2 LocalCentreOf(const b2PolygonShape& shape) {
    b2MassData mass;
    shape.ComputeMass(&mass, 1.0f);
    if (mass.mass <= 0.0f) return b2Vec2_zero;
    b2Vec2 centre = b2Vec2_zero;
    centre += mass.mass * mass.center;
    centre *= 1.0f / mass.mass;
    return centre;
}

b2AABB BoundsOf(const SensorBox& box) {
    b2AABB aabb;
    box.shape.ComputeAABB(&aabb, box.xf, 0);
    return aabb;
}

}  // namespace

SensorBox* SensorContacts::CreateBox(void* userData, b2Vec2 position, b2Vec2 half,
                                     int16_t groupIndex) {
    boxes_.emplace_front();
    SensorBox& box = boxes_.front();
    box.self = boxes_.begin();
    box.userData = userData;
    box.groupIndex = groupIndex;
    box.shape.SetAsBox(half.x, half.y);
    box.xf.Set(position, 0.0f);
    box.proxyId = broadPhase_.CreateProxy(BoundsOf(box), &box);
    box.localCentre = LocalCentreOf(box.shape);
    box.sweepCentre = b2Mul(box.xf, box.localCentre);
    box.made = ++boxesMade_;
    NotLanded(box);
    return &box;
}

void SensorContacts::NotLanded(SensorBox& box) {
    if (box.waitingToLand) return;
    box.waitingToLand = true;
    notLanded_.push_back(&box);
}

void SensorContacts::DestroyBox(SensorBox* box) {
    DestroyContactsOf(*box);
    if (IsEnabled(box)) broadPhase_.DestroyProxy(box->proxyId);
    if (box->waitingToLand) std::erase(notLanded_, box);
    boxes_.erase(box->self);
}

void SensorContacts::SetEnabled(SensorBox* box, bool enabled) {
    if (enabled == IsEnabled(box)) return;
    if (enabled) {
        box->proxyId = broadPhase_.CreateProxy(BoundsOf(*box), box);
    } else {
        broadPhase_.DestroyProxy(box->proxyId);
        box->proxyId = b2BroadPhase::e_nullProxy;
        DestroyContactsOf(*box);
    }
}

void SensorContacts::Place(SensorBox& box, b2Vec2 position) {
    box.xf.Set(position, 0.0f);
    ++box.placements;
    pairsToLookAt_ = true;
    box.sweepCentre = b2Mul(box.xf, box.localCentre);
    NotLanded(box);
    if (IsEnabled(&box)) MoveProxy(box);
}

void SensorContacts::MoveProxy(SensorBox& box) {
    // Placed, not moved: no displacement to predict.
    broadPhase_.MoveProxy(box.proxyId, BoundsOf(box), b2Vec2_zero);
}

void SensorContacts::AddPair(void* proxyUserDataA, void* proxyUserDataB) {
    auto* a = static_cast<SensorBox*>(proxyUserDataA);
    auto* b = static_cast<SensorBox*>(proxyUserDataB);
    for (const SensorContact* c : b->contacts) {
        if ((c->a == a && c->b == b) || (c->a == b && c->b == a)) return;  // paired already
    }
    if (a->groupIndex == b->groupIndex && a->groupIndex < 0) return;
    contacts_.emplace_front();
    pairsToLookAt_ = true;
    SensorContact& contact = contacts_.front();
    contact.self = contacts_.begin();
    contact.a = a;
    contact.b = b;
    a->contacts.push_back(&contact);
    b->contacts.push_back(&contact);
}

void SensorContacts::DestroyContact(SensorContact& contact) {
    for (SensorBox* box : {contact.a, contact.b}) {
        auto& list = box->contacts;
        list.erase(std::find(list.begin(), list.end(), &contact));
    }
    contacts_.erase(contact.self);
}

void SensorContacts::DestroyContactsOf(SensorBox& box) {
    while (!box.contacts.empty())
        DestroyContact(*box.contacts.back());
}

void SensorContacts::Step(const std::function<void(void*, void*)>& began) {
    broadPhase_.UpdatePairs(this);

    // Pairs whose fattened bounds parted are dropped; the others get the exact test.
    // With no box placed and no pair made since the pairs were last looked at, each still
    // holds its answer (below), and the whole list can wait.
    for (auto it = contacts_.begin(); pairsToLookAt_ && it != contacts_.end();) {
        SensorContact& c = *it++;
        // The exact test depends on nothing but the two shapes and places: a pair that stood
        // still keeps its answer (most pairs, most frames: targets side by side). So do its
        // fattened bounds, which change only when a box is placed, and which met at the last
        // step since the pair is still here.
        if (c.tested && c.testedA == c.a->placements && c.testedB == c.b->placements) continue;
        if (!broadPhase_.TestOverlap(c.a->proxyId, c.b->proxyId)) {
            DestroyContact(c);
            continue;
        }
        const bool wasTouching = c.touching;
        c.touching = b2TestOverlap(&c.a->shape, 0, &c.b->shape, 0, c.a->xf, c.b->xf);
        c.tested = true;
        c.testedA = c.a->placements;
        c.testedB = c.b->placements;
        if (c.touching && !wasTouching) began(c.a->userData, c.b->userData);
    }

    pairsToLookAt_ = false;

    // A stepped world puts each body back at its centre of mass minus the local centre, which
    // can move it by a rounding error, and pairs again whatever that moved; so do the same.
    // Nearly always it lands where it stood, and the broad phase already holds its bounds there.
    // Once landed it stays there, step after step, until it is placed again: only the boxes
    // placed since are landed, in the order of the list (newest first), as a world steps them.
    std::sort(notLanded_.begin(), notLanded_.end(),
              [](const SensorBox* a, const SensorBox* b) { return a->made > b->made; });
    std::size_t waiting = 0;
    shifted_.clear();
    for (SensorBox* box : notLanded_) {
        if (!IsEnabled(box)) {
            notLanded_[waiting++] = box;  // a disabled box lands when it is enabled again
            continue;
        }
        const b2Vec2 landed = box->sweepCentre - b2Mul(box->xf.q, box->localCentre);
        const bool moved = landed.x != box->xf.p.x || landed.y != box->xf.p.y;
        if (std::memcmp(&landed, &box->xf.p, sizeof landed) != 0) {
            ++box->placements;  // even a zero's sign: the exact test is run on what it sees
            pairsToLookAt_ = true;
            shifted_.push_back(box);
        }
        box->xf.p = landed;
        box->waitingToLand = false;
        if (moved) MoveProxy(*box);
    }
    notLanded_.resize(waiting);
    broadPhase_.UpdatePairs(this);
}

}  // namespace henna
