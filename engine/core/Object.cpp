#include "engine/core/Object.h"

#include <vector>

namespace henna {

namespace detail {
constinit ObjectSlots objectSlots;
}  // namespace detail

namespace {

using detail::ObjectSlot;

struct ObjectTable {
    std::vector<ObjectSlot> slots;  // slot 0 is the null id, made with the first object
    std::vector<uint32_t> freeList;
    std::size_t live = 0;
};

// Made with the first object; Resolve reads the slots through detail::objectSlots, plain data
// that is there before any object.
ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object() {
    ObjectTable& t = Table();
    if (t.slots.empty()) t.slots.emplace_back();
    uint32_t index = 0;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    detail::objectSlots = {t.slots.data(), t.slots.size()};
    t.slots[index].object = this;
    id_ = ObjectId{index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    ObjectTable& t = Table();
    ObjectSlot& slot = t.slots[id_.index];
    slot.object = nullptr;
    ++slot.generation;
    t.freeList.push_back(id_.index);
    --t.live;
}

std::size_t Object::LiveCount() {
    return Table().live;
}

}  // namespace henna
