// LanguageChoice: the language row of the main menu's settings and the list it opens.
//
// The row shows the language in use by its own name ("हिन्दी"); a tap opens the list, where
// every language is written in its own words. Choosing one switches the game to it at once
// (every text of the open scene follows) and keeps it in the preference store as "Language",
// so the next start speaks it too.
//
//   Button (row)  -> GameObject.SetActive(list, true)
//   Button (each) -> LanguageChoice.Choose("hi")      marks: one tick per language
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace henna::game {

/// One language of the list and the tick that shows it is the one in use.
struct LanguageMark {
    std::string code;
    Ref<GameObject> mark;

    template <class V>
    void visit(V& v) {
        v("code", code);
        v("mark", mark);
    }
};

class LanguageChoice final : public Component {
  public:
    Ref<Text> current;     ///< the row's text: the language in use, in its own name
    Ref<GameObject> list;  ///< the list of languages, hidden once one is chosen
    std::vector<LanguageMark> marks;

    template <class V>
    void visit(V& v) {
        v("current", current);
        v("list", list);
        v("marks", marks);
    }

    void OnEnable() override;
    void OnLanguageChanged() override;
    /// Switches the game to the shipped language `code`, remembers it and closes the list. A
    /// code the game does not have, or a catalogue that cannot be read, changes nothing (the
    /// log says why).
    void Choose(std::string code);

  private:
    void Show();
};

}  // namespace henna::game
