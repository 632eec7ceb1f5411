/*
 * A choice switches the language, stores its code and hides the list; the redraw of row and ticks
 * is left to the change callback, which reads the language in use afresh.
 */
#include "game/frontend/LanguageChoice.h"

#include "engine/i18n/Language.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"

namespace henna::game {

void LanguageChoice::OnEnable() {
    Show();
}

void LanguageChoice::OnLanguageChanged() {
    Show();
}

void LanguageChoice::Choose(std::string code) {
    std::string error;
    if (!Language::Use(code, &error)) {
        Log::Error("The language could not be changed: " + error);
        return;
    }
    // Reached only after a successful switch, so a refused code is never stored.
    Prefs::SetString(Language::kPrefKey, Language::Current().code);
    (void)Prefs::Save();
    if (GameObject* shown = list.get()) shown->SetActive(false);
}

void LanguageChoice::Show() {
    const LanguageInfo& language = Language::Current();
    if (Text* t = current.get()) t->text = std::string(language.ownName);
    for (const LanguageMark& m : marks)
        if (GameObject* tick = m.mark.get()) tick->SetActive(m.code == language.code);
}

}  // namespace henna::game
