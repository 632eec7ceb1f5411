// Transform: where an object sits, relative to its parent's centre.
//
// Positions are centres in canvas points (y down). Rotation is in degrees; only the z angle
// composes through the hierarchy (the game is flat), x and y angles are kept for components
// that spin around them. `size` is the object's own rectangle before scaling: images draw into
// it and the pointer hits it.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/core/Math.h"

namespace henna {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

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

    /// Changes whenever something here or above may have moved this transform in the world (a
    /// local value set to a new one, a new parent above), never to a value it had before, so
    /// whoever keeps a world result beside the stamp it was worked out at knows whether it
    /// still holds. Main thread only, like every change of the tree.
    [[nodiscard]] uint64_t placementStamp() const { return placementStamp_; }
    /// Gives this transform and every one below it a new placement stamp (a new parent).
    void PlacementChanged();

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
    /// Sets `field` to `value`, and stamps the subtree unless they are the same bits (so a
    /// value set again every frame costs nothing more; a zero's sign counts as a change).
    static void StampSubtree(GameObject& object, uint64_t stamp);
    template <class T>
    void Change(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof value) == 0) return;
        field = value;
        PlacementChanged();
    }

    GameObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    Vec2 size_{100, 100};
    uint64_t placementStamp_ = 0;
};

}  // namespace henna
