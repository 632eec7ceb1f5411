// Text: a line (or a few lines) of text drawn centred in its object's rectangle.
//
// A text from a scene file is written in English; when the file gives it a context (the
// scene generator gives every text a player reads one: its scene and object path), it is
// shown in the player's language, and again in a new one when the language changes, unless
// the game has written another text into it since.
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
    /// Where the text shows ("MyMainMenu/Canvas/SettingsPanel/Panel/Title"); it is looked up
    /// under that context in the catalogue. Empty: shown as written.
    std::string context;

    template <class V>
    void visit(V& v) {
        v("text", text);
        v("fontSize", fontSize);
        v("color", color);
        v("bold", bold);
        v("align", align);
        v("context", context);
    }
    /// Largest font size: the glyphs of a line are drawn into one picture of that height.
    static constexpr float kMaxFontSize = 400.0f;
    template <class R>
    void CheckLoaded(R& r) {
        r.Clamp("fontSize", fontSize, 0.0f, kMaxFontSize);
        Translate();
    }

    /// The English text it was loaded with (empty for a text made in code).
    [[nodiscard]] const std::string& sourceText() const { return source_; }
    void OnLanguageChanged() override;

  private:
    /// Shows the loaded text in the language in use.
    void Translate();

    std::string source_;
    std::string shown_;  // what Translate last wrote, to tell it from a text the game wrote
};

}  // namespace henna
