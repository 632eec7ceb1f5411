/*
 * Keeps the hooks in one list, made on first use, and calls them in the order they were
 * registered.
 */
#include "engine/services/RunReset.h"

#include <vector>

namespace henna {
namespace {
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

void RegisterRunReset(std::function<void()> hook) {
    Hooks().push_back(std::move(hook));
}

void RunResetHooks() {
    for (auto& h : Hooks())
        h();
}

}  // namespace henna
