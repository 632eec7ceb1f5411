// ForkCount: how many fork()s stand between this process and the one that started the game.
//
// State that belongs to one process (worker threads, writes under way) remembers the count it
// was made under; a child made by fork() reads a higher count and makes its own. Asking the
// system for the process id would tell the same, at the price of a system call on every use,
// and these are asked every frame.
//
//   if (!state || state->forks != ForkCount()) state = new State(ForkCount());
#pragma once

namespace henna {

/// 0 in the process that started; one more in each child made by fork() (counted in the child
/// as it starts, before it runs anything else). Cheap: no system call.
[[nodiscard]] unsigned ForkCount();

}  // namespace henna
