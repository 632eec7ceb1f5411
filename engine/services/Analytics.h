// Analytics: the engine's analytics service, taking custom events by name.
//
// Events carry only their name. Nothing is sent anywhere in this build; listeners see every
// event, which is how tests and diagnostics observe them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace henna {

/// Static facade over the process-wide analytics service.
class Analytics {
  public:
    using Listener = std::function<void(const std::string&)>;

    /// Sends a custom event; every listener receives its name, in the order they were added.
    static void CustomEvent(std::string_view name);
    /// Adds a listener; returns an id for RemoveListener.
    static int AddListener(Listener listener);
    /// Removes a listener; unknown ids are ignored.
    static void RemoveListener(int id);
};

/// Records every custom event sent while it lives; used by tests.
class AnalyticsCapture {
  public:
    AnalyticsCapture();
    ~AnalyticsCapture();
    AnalyticsCapture(const AnalyticsCapture&) = delete;
    AnalyticsCapture& operator=(const AnalyticsCapture&) = delete;

    /// Event names in the order they were sent.
    [[nodiscard]] const std::vector<std::string>& events() const { return events_; }
    /// Number of events with exactly this name.
    [[nodiscard]] int Count(std::string_view name) const;
    void Clear() { events_.clear(); }

  private:
    int id_ = 0;
    std::vector<std::string> events_;
};

}  // namespace henna
