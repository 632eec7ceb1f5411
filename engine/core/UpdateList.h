// UpdateList: the components whose Update the frame calls, in the order they were added.
//
// Only components whose type overrides Update are listed, each with what the frame needs
// beside it: whether its Update runs now (started, enabled, active in the hierarchy and not
// destroyed), and a direct call to its type's Update. A frame then reads one dense array,
// instead of every component, the object it sits on and its virtual table. The object tree
// keeps each flag right whenever one of its inputs changes.
//
//   list.Add(component);               // when it is attached, flag off
//   list.SetRuns(component, true);     // once it has started and while it is enabled and active
//   list.Remove(component);            // when it is destroyed: leaves a hole
//   list.CloseHoles();                 // between passes, never during one
//
// A pass may add entries (components created by an Update) but never moves one, so it can walk
// the list by index while Updates run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"

namespace henna {

class UpdateList {
  public:
    struct Entry {
        Component* component = nullptr;  ///< nullptr: a hole left by a destroyed component
        UpdateCall update = nullptr;     ///< calls its Update
        bool runs = false;               ///< its Update is called this frame
    };

    /// Appends `component` (whose type overrides Update) with its flag off; not listed yet.
    void Add(Component& component);
    /// Sets the flag of a listed component; does nothing for one that is not listed.
    void SetRuns(Component& component, bool runs);
    /// Takes `component` off the list (a hole until CloseHoles); does nothing if not listed.
    void Remove(Component& component);
    /// Closes the holes, keeping the order of the rest.
    void CloseHoles();

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] const Entry& operator[](std::size_t i) const { return entries_[i]; }

  private:
    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
};

}  // namespace henna
