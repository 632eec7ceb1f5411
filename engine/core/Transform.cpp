/*
 * Works out world placement by walking the parent chain, keeping no result of its own. A point
 * climbs one level at a time through ToParent, and the inverse starts at the root and comes back
 * down. Setters store a local value and stamp the whole subtree, which is how results kept
 * elsewhere are seen to be stale.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace henna {
namespace {

Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void Transform::StampChildren(uint64_t stamp) {
    for (const auto& child : children_) {
        Transform& t = child->transform();
        // The subtree shares one stamp, since a stamp is only compared with an earlier one of the
        // same transform.
        t.placementStamp_ = stamp;
        if (!t.children_.empty()) t.StampChildren(stamp);
    }
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::ToParent(Vec3 local) const {
    Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    // Most objects are not turned: no call for them.
    Vec2 rotated = localEuler_.z == 0.0f ? scaled : Rotate(scaled, localEuler_.z);
    // Scale, then turn, then shift. At position (10, 0), scale 2 and 90 degrees, (1, 0) becomes
    // (2, 0), (0, 2) and at last (10, 2). z is only shifted.
    return {rotated.x + localPosition_.x, rotated.y + localPosition_.y, local.z + localPosition_.z};
}

// The chain is walked upwards with a loop: the same steps, in the same order, as a call per
// parent, without the calls.
Vec3 Transform::TransformPoint(Vec3 local) const {
    for (const Transform* t = this; t; t = t->parent())
        local = t->ToParent(local);
    return local;
}

Vec3 Transform::TransformPoint(Vec3 local, Vec2& scale) const {
    scale = {localScale_.x, localScale_.y};
    local = ToParent(local);
    for (const Transform* p = parent(); p; p = p->parent()) {
        scale.x *= p->localScale_.x;
        scale.y *= p->localScale_.y;
        local = p->ToParent(local);
    }
    return local;
}

// Undoes ToParent in reverse order, after the recursion has brought the point into the parent's
// space.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* p = parent();
    Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vec2 d{inParent.x - localPosition_.x, inParent.y - localPosition_.y};
    Vec2 unrotated = Rotate(d, -localEuler_.z);
    // A zero scale cannot be undone; 1 stands in to avoid dividing by zero.
    const float sx = localScale_.x == 0.0f ? 1.0f : localScale_.x;
    const float sy = localScale_.y == 0.0f ? 1.0f : localScale_.y;
    return {unrotated.x / sx, unrotated.y / sy, inParent.z - localPosition_.z};
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    // localPosition_ is already in the parent's space, so the walk starts there and this
    // transform's own scale and angle play no part.
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    Change(localPosition_, p ? p->InverseTransformPoint(world) : world);
}

Vec2 Transform::lossyScale() const {
    Vec2 s{localScale_.x, localScale_.y};
    for (const Transform* p = parent(); p; p = p->parent()) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
    }
    return s;
}

float Transform::worldRotation() const {
    float r = localEuler_.z;
    for (const Transform* p = parent(); p; p = p->parent())
        r += p->localEuler_.z;
    // The sum is not wrapped: 270 under 180 gives 450.
    return r;
}

Rect Transform::worldRect() const {
    // lossyScale() and position() in one walk up the chain.
    Vec2 s{localScale_.x, localScale_.y};
    Vec3 centre = localPosition_;
    for (const Transform* p = parent(); p; p = p->parent()) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        centre = p->ToParent(centre);
    }
    // A negative scale mirrors but must not give a negative size: width 100 at scale -2 gives 200.
    return Rect{centre.xy(), {std::fabs(size_.x * s.x), std::fabs(size_.y * s.y)}};
}

}  // namespace henna
