// 2D colliders and rigid bodies: what trigger contacts are made of.
//
// Every enabled collider on an active object takes part in contacts. When an overlap between
// two colliders begins and at least one of them is a trigger, every component on both objects
// gets OnTriggerEnter2D(other) once. A dynamic rigid body falls under gravity; anything else
// stays where its transform puts it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Enums.h"

namespace henna {

class Collider2D : public Component {
  public:
    /// The collider's rectangle in canvas points.
    [[nodiscard]] virtual Rect worldRect() const = 0;
};

class BoxCollider2D final : public Collider2D {
  public:
    Vec2 size{0, 0};    ///< points before scaling; 0 x 0 takes the object's own size
    Vec2 offset{0, 0};  ///< centre offset from the object's centre, in points
    bool isTrigger = false;
    int group = 0;  ///< colliders sharing a group above 0 never make contacts with each other

    template <class V>
    void visit(V& v) {
        v("size", size);
        v("offset", offset);
        v("isTrigger", isTrigger);
        v("group", group);
    }
    template <class R>
    void CheckLoaded(R& r) {
        if (size.x < 0 || size.y < 0) r.Refuse("size", "a size cannot be negative");
    }

    [[nodiscard]] Rect worldRect() const override;
    [[nodiscard]] Vec2 effectiveSize() const;
};

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr EnumEntry entries[] = {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}};
};

class Rigidbody2D final : public Component {
  public:
    RigidbodyType2D bodyType = RigidbodyType2D::Kinematic;
    float gravityScale = 1.0f;
    Vec2 velocity{0, 0};  ///< points per second, run-time

    template <class V>
    void visit(V& v) {
        v("bodyType", bodyType);
        v("gravityScale", gravityScale);
    }

    /// Switching to Dynamic lets the object fall (from the next physics step).
    void SetBodyType(RigidbodyType2D type) { bodyType = type; }
    [[nodiscard]] bool isSimulated() const {
        return bodyType == RigidbodyType2D::Dynamic && gravityScale != 0.0f;
    }
};

}  // namespace henna
