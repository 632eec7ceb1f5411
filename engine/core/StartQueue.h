// StartQueue: the components waiting for their Start, taken in the order they were added.
//
// A component joins when it is enabled and active for the first time (OnEnable), so a frame
// looks only at those instead of every component. It leaves when it is taken; one taken too
// early (switched off again meanwhile) joins again with its next OnEnable. Entries hold ids,
// so a component destroyed while it waits simply no longer resolves.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace henna {

class StartQueue {
  public:
    struct Entry {
        std::uint64_t serial = 0;  ///< the component's place in the order of adding
        ObjectId id;
    };

    void Push(Entry entry);
    /// Takes the earliest-added waiting entry, or nothing when none waits.
    [[nodiscard]] std::optional<Entry> PopFirst();
    [[nodiscard]] bool empty() const { return heap_.empty(); }

  private:
    std::vector<Entry> heap_;  // a min-heap by serial
};

}  // namespace henna
