// ChoicesLeft: the tabs' ticks and the line of choices Next waits for.
#include "game/dressup/ChoicesLeft.h"

#include "engine/i18n/Translate.h"
#include "game/dressup/DressUpScene.h"

namespace henna::game {

std::string ChoicesLeft::LineFor(const std::vector<int>& tabsLeft) const {
    if (tabsLeft.empty()) return {};
    std::string joined;
    for (int tab : tabsLeft) {
        const auto i = static_cast<std::size_t>(tab - 1);
        if (i >= names.size() || names[i].empty()) continue;
        if (!joined.empty()) joined += ", ";
        joined += _(names[i]);
    }
    // The scene's words are English; they are shown in the player's language.
    return Format(_(lineFormat), tabsLeft.size(), joined);
}

void ChoicesLeft::Refresh() {
    const DressUpScene* s = scene.get();
    if (!s) return;
    std::vector<int>& left = left_;
    left.clear();
    for (const DressUpCategory& c : s->categories()) {
        const bool done = c.done && *c.done;
        if (c.required && !done) left.push_back(c.tab);
        // A press on an item that was not bought, or whose video was not watched, counts
        // for going on, but she wears nothing new: the tick waits for something put on.
        const bool worn = s->WornIndex(c.tab) >= 0;
        const auto i = static_cast<std::size_t>(c.tab - 1);
        if (i < ticks.size()) {
            GameObject* tick = ticks[i].get();
            if (tick && tick->activeSelf() != worn) tick->SetActive(worn);
        }
    }
    const bool waiting = !s->allDone && !left.empty();
    if (GameObject* shown = line.get(); shown && shown->activeSelf() != waiting)
        shown->SetActive(waiting);
    if (Text* words = text.get(); words && waiting) {
        if (!lineKnown_ || left != lineLeft_) {
            line_ = LineFor(left);
            lineLeft_ = left;
            lineKnown_ = true;
        }
        if (words->text != line_) words->text = line_;
    }
}

}  // namespace henna::game
