/*
 * Keeps each listed component's index in the component itself, so a flag change or removal finds
 * its entry without a search; closing holes renumbers the entries that move down.
 */
#include "engine/core/UpdateList.h"

#include "engine/core/Component.h"

namespace henna {

void UpdateList::Add(Component& component) {
    component.updateSlot_ = static_cast<uint32_t>(entries_.size());
    entries_.push_back(Entry{&component, component.update_, false});
}

void UpdateList::SetRuns(Component& component, bool runs) {
    if (component.updateSlot_ == Component::kNotListed) return;
    entries_[component.updateSlot_].runs = runs;
}

void UpdateList::Remove(Component& component) {
    if (component.updateSlot_ == Component::kNotListed) return;
    entries_[component.updateSlot_] = Entry{};
    component.updateSlot_ = Component::kNotListed;
    ++holes_;
}

void UpdateList::CloseHoles() {
    if (holes_ == 0) return;
    std::size_t kept = 0;
    for (const Entry& e : entries_) {
        if (!e.component) continue;
        e.component->updateSlot_ = static_cast<uint32_t>(kept);
        // kept never passes the entry being read, so nothing is overwritten before it has been
        // copied.
        entries_[kept++] = e;
    }
    entries_.resize(kept);
    holes_ = 0;
}

}  // namespace henna
