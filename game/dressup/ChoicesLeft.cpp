// ChoicesLeft: the tabs' ticks and the line of choices Next waits for.
#include "game/dressup/ChoicesLeft.h"

#include "game/dressup/DressUpScene.h"

namespace henna::game {
namespace {

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::string ChoicesLeft::LineFor(const std::vector<int>& tabsLeft) const {
    if (tabsLeft.empty()) return {};
    std::string joined;
    for (int tab : tabsLeft) {
        const auto i = static_cast<std::size_t>(tab - 1);
        if (i >= names.size() || names[i].empty()) continue;
        if (!joined.empty()) joined += ", ";
        joined += names[i];
    }
    std::string out = lineFormat;
    ReplaceAll(out, "{count}", std::to_string(tabsLeft.size()));
    ReplaceAll(out, "{names}", joined);
    return out;
}

void ChoicesLeft::Refresh() {
    const DressUpScene* s = scene.get();
    if (!s) return;
    std::vector<int> left;
    for (const DressUpCategory& c : s->categories()) {
        const bool done = c.done && *c.done;
        if (c.required && !done) left.push_back(c.tab);
        const auto i = static_cast<std::size_t>(c.tab - 1);
        if (i < ticks.size()) {
            GameObject* tick = ticks[i].get();
            if (tick && tick->activeSelf() != done) tick->SetActive(done);
        }
    }
    const bool waiting = !s->allDone && !left.empty();
    if (GameObject* shown = line.get(); shown && shown->activeSelf() != waiting)
        shown->SetActive(waiting);
    if (Text* words = text.get(); words && waiting) {
        std::string wanted = LineFor(left);
        if (words->text != wanted) words->text = std::move(wanted);
    }
}

}  // namespace henna::game
