// Text: a line (or a few lines) of text drawn centred in its object's rectangle.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Enums.h"

namespace henna {

enum class TextAlign { Center = 0, Left = 1, Right = 2 };

template <>
struct EnumNames<TextAlign> {
    static constexpr EnumEntry entries[] = {{"Center", 0}, {"Left", 1}, {"Right", 2}};
};

class Text final : public Component {
  public:
    std::string text;
    float fontSize = 28.0f;  ///< points
    Color color{0.2f, 0.1f, 0.15f, 1.0f};
    bool bold = false;
    TextAlign align = TextAlign::Center;

    template <class V>
    void visit(V& v) {
        v("text", text);
        v("fontSize", fontSize);
        v("color", color);
        v("bold", bold);
        v("align", align);
    }
    /// Largest font size: the glyphs of a line are drawn into one picture of that height.
    static constexpr float kMaxFontSize = 400.0f;
    template <class R>
    void CheckLoaded(R& r) {
        r.Clamp("fontSize", fontSize, 0.0f, kMaxFontSize);
    }
};

}  // namespace henna
