// Image: draws a sprite into its object's rectangle, tinted by a colour with alpha.
//
// A fill amount below 1 draws only part of it (loading bars fill horizontally from the left).
// With raycastTarget set, presses land on its object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/media/Sprite.h"
#include "engine/scene/Enums.h"

namespace henna {

enum class FillMethod { None = 0, Horizontal = 1, Vertical = 2, Radial = 3 };

template <>
struct EnumNames<FillMethod> {
    static constexpr EnumEntry entries[] = {
        {"None", 0}, {"Horizontal", 1}, {"Vertical", 2}, {"Radial", 3}};
};

class Image final : public Component {
  public:
    Sprite sprite;
    Color color = Color::White();
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    bool raycastTarget = false;
    bool preserveAspect = false;

    template <class V>
    void visit(V& v) {
        v("sprite", sprite);
        v("color", color);
        v("fillMethod", fillMethod);
        v("fillAmount", fillAmount);
        v("raycastTarget", raycastTarget);
        v("preserveAspect", preserveAspect);
    }

    /// Sets the fill fraction, held within 0..1.
    void SetFillAmount(float amount) {
        fillAmount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount);
    }
};

}  // namespace henna
