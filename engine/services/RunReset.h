// Run-wide singletons (the progress record, the run state ...) live for one run of the game.
// A run ends with its world: the hooks registered here run when a world is destroyed, so the
// next world (the next test, a replay) starts a fresh run.
#pragma once

#include <functional>
#include <memory>

namespace henna {

/// Registers `hook` to run at the end of every run; call once per singleton type.
void RegisterRunReset(std::function<void()> hook);
/// Runs every hook (the world's destructor calls it).
void RunResetHooks();

/// The single T of this run: made with its defaults on first use, dropped when the run ends.
template <class T>
T& RunInstance() {
    static std::unique_ptr<T> instance;
    static const bool registered = (RegisterRunReset([] { instance.reset(); }), true);
    (void)registered;
    if (!instance) instance = std::make_unique<T>();
    return *instance;
}

}  // namespace henna
