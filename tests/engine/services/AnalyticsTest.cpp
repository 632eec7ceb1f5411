/*
 * Checks that named events reach a scoped capture and a listener added by hand, in the order sent
 * and only while they are registered. Registration goes through static calls and so outlives a
 * test unless undone: a capture ends with its scope, a listener is removed by its id.
 */
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace henna {
namespace {

TEST(Analytics, CaptureSeesEventsInOrderWhileItLives) {
    Analytics::CustomEvent("before");
    std::vector<std::string> later;
    {
        AnalyticsCapture capture;
        Analytics::CustomEvent("iOS Admob Inerstital : Shown");
        Analytics::CustomEvent("iOS Admob Inerstital : Not Shown");
        Analytics::CustomEvent("iOS Admob Inerstital : Shown");
        EXPECT_EQ(capture.events(), (std::vector<std::string>{"iOS Admob Inerstital : Shown",
                                                              "iOS Admob Inerstital : Not Shown",
                                                              "iOS Admob Inerstital : Shown"}));
        EXPECT_EQ(capture.Count("iOS Admob Inerstital : Shown"), 2);
        // Count matches whole names, not parts of them.
        EXPECT_EQ(capture.Count("iOS Admob Inerstital"), 0);
    }
    const int id = Analytics::AddListener([&](const std::string& name) { later.push_back(name); });
    Analytics::CustomEvent("after");
    Analytics::RemoveListener(id);
    Analytics::CustomEvent("ignored");
    EXPECT_EQ(later, std::vector<std::string>{"after"});
}

TEST(Analytics, ListenerMayRemoveItselfWhileBeingCalled) {
    int calls = 0;
    int id = 0;
    // The lambda holds id by reference because AddListener returns the number only after the
    // lambda is built.
    id = Analytics::AddListener([&](const std::string&) {
        ++calls;
        Analytics::RemoveListener(id);
    });
    // This capture must see both events, so a removal in the middle of a call may not disturb
    // delivery to others.
    AnalyticsCapture capture;
    Analytics::CustomEvent("one");
    Analytics::CustomEvent("two");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(capture.events().size(), 2u);
}

}  // namespace
}  // namespace henna
