#include "engine/core/StartQueue.h"

#include <algorithm>

namespace henna {
namespace {
// std::*_heap keep the largest first; the earliest serial must come first.
bool LaterThan(const StartQueue::Entry& a, const StartQueue::Entry& b) {
    return a.serial > b.serial;
}
}  // namespace

void StartQueue::Push(Entry entry) {
    heap_.push_back(entry);
    std::push_heap(heap_.begin(), heap_.end(), LaterThan);
}

std::optional<StartQueue::Entry> StartQueue::PopFirst() {
    if (heap_.empty()) return std::nullopt;
    std::pop_heap(heap_.begin(), heap_.end(), LaterThan);
    const Entry first = heap_.back();
    heap_.pop_back();
    return first;
}

}  // namespace henna
