#include "engine/services/ForkCount.h"

#ifndef __EMSCRIPTEN__
#include <pthread.h>
#endif

namespace henna {
namespace {

// Written only in a child just made by fork(), which has a single thread then; every thread
// of that child starts later and sees the new value.
unsigned forks = 0;

#ifndef __EMSCRIPTEN__
void CountFork() {
    ++forks;
}
#endif

}  // namespace

unsigned ForkCount() {
#ifndef __EMSCRIPTEN__
    // A browser page cannot fork. Elsewhere the count is watched from the first question on,
    // which comes before any state that needs it exists.
    [[maybe_unused]] static const int watching = ::pthread_atfork(nullptr, nullptr, CountFork);
#endif
    return forks;
}

}  // namespace henna
