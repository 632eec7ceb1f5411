/*
 * Keeps one process-wide list of listeners behind a mutex. Sending an event copies the list under
 * the lock and calls the copies after releasing it; a capture is simply a listener that stores the
 * names it is given until its destructor removes it.
 */
#include "engine/services/Analytics.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace henna {
namespace {

struct AnalyticsState {
    std::mutex mutex;
    int nextId = 1;
    std::vector<std::pair<int, Analytics::Listener>> listeners;
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

}  // namespace

void Analytics::CustomEvent(std::string_view name) {
    const std::string event(name);
    std::vector<Listener> listeners;
    {
        // Call listeners outside the lock, so one may add or remove listeners.
        std::lock_guard lock(State().mutex);
        // Because this is a copy, a listener removed while the event is being delivered still gets
        // that event, and one added meanwhile first hears the next.
        for (const auto& [id, listener] : State().listeners)
            listeners.push_back(listener);
    }
    for (const auto& listener : listeners)
        listener(event);
}

int Analytics::AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    const int id = State().nextId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Analytics::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

AnalyticsCapture::AnalyticsCapture() {
    // The lambda keeps this object's address, so the capture must stay where it was made and
    // unregister before events_ is destroyed.
    id_ = Analytics::AddListener([this](const std::string& name) { events_.push_back(name); });
}

AnalyticsCapture::~AnalyticsCapture() {
    Analytics::RemoveListener(id_);
}

int AnalyticsCapture::Count(std::string_view name) const {
    return static_cast<int>(std::count(events_.begin(), events_.end(), name));
}

}  // namespace henna
