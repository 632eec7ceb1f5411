// Transform: where an object sits, relative to its parent's centre.
//
// Positions are centres in canvas points (y down). Rotation is in degrees; only the z angle
// composes through the hierarchy (the game is flat), x and y angles are kept for components
// that spin around them. `size` is the object's own rectangle before scaling: images draw into
// it and the pointer hits it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace henna {

class GameObject;

class Transform {
  public:
    /// `children` are the owner's, read when a change stamps the subtree.
    Transform(GameObject& owner, const std::vector<std::unique_ptr<GameObject>>& children)
        : owner_(owner), children_(children) {}

    [[nodiscard]] GameObject& gameObject() const { return owner_; }
    [[nodiscard]] Transform* parent() const;

    [[nodiscard]] Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { Change(localPosition_, p); }
    [[nodiscard]] Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { Change(localEuler_, e); }
    [[nodiscard]] Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { Change(localScale_, s); }
    [[nodiscard]] Vec2 size() const { return size_; }
    void SetSize(Vec2 s) { Change(size_, s); }

    /// Changes whenever something here or above is set that may move this transform in the
    /// world (a local value, a new parent), and never to a value it had before, so whoever keeps
    /// a world result beside the stamp it was worked out at knows whether it still holds. Main
    /// thread only, like every change of the tree.
    [[nodiscard]] uint64_t placementStamp() const { return placementStamp_; }
    /// Gives this transform and every one below it a new placement stamp (a new parent).
    void PlacementChanged() {
        placementStamp_ = ++lastPlacementStamp_;
        if (!children_.empty()) StampChildren(placementStamp_);
    }

    /// World position of the centre (z is the local z summed up the chain).
    [[nodiscard]] Vec3 position() const;
    /// Moves the object so its centre lands on `world`.
    void SetPosition(Vec3 world);
    /// Product of the scales up the chain (x and y).
    [[nodiscard]] Vec2 lossyScale() const;
    /// World rotation around z in degrees.
    [[nodiscard]] float worldRotation() const;
    /// The object's rectangle in world space (rotation ignored).
    [[nodiscard]] Rect worldRect() const;

    /// Converts a world point into this transform's local space.
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;
    /// Converts a local point into world space.
    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
    /// TransformPoint(local), setting `scale` to lossyScale() on the way (one walk up the chain
    /// instead of two; the same results).
    [[nodiscard]] Vec3 TransformPoint(Vec3 local, Vec2& scale) const;

  private:
    /// A point of this transform's space in its parent's space.
    [[nodiscard]] Vec3 ToParent(Vec3 local) const;
    void StampChildren(uint64_t stamp);
    /// Sets `field` to `value` and stamps the subtree. Even a value set again as it was gets a
    /// new stamp: comparing would have to read the old value first, which costs a tween more
    /// than the stamp does.
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        PlacementChanged();
    }

    GameObject& owner_;
    const std::vector<std::unique_ptr<GameObject>>& children_;
    static inline uint64_t lastPlacementStamp_ = 0;  // the last stamp handed out
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    Vec2 size_{100, 100};
    uint64_t placementStamp_ = 0;
};

}  // namespace henna
