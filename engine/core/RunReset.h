// Run-wide singletons (the progress record, the run state ...) live for one run of the game.
// A run ends with its world: the hooks registered here run when a world is destroyed, so the
// next world (the next test, a replay) starts a fresh run.
#pragma once

#include <functional>

namespace henna {

/// Registers `hook` to run at the end of every run; call once per singleton type.
void RegisterRunReset(std::function<void()> hook);
/// Runs every hook (the world's destructor calls it).
void RunResetHooks();

}  // namespace henna
