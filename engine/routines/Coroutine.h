// Coroutine: the C++20 coroutine names (std::coroutine_handle, std::suspend_always, ...) for
// every library we build with. Include this instead of <coroutine>.
//
// The browser's C++ library (libc++ 13) still ships them only as std::experimental in
// <experimental/coroutine>; there they are brought into std under their C++20 names, so the
// code that uses them is written once. The compiler finds the same templates either way.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>

// The compiler still finds the templates, and says at every coroutine that the experimental
// ones are going away; that is known and this header is where it is handled.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::noop_coroutine_promise;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#else
#error \
    "this C++ library has no coroutine support (neither <coroutine> nor <experimental/coroutine>)"
#endif
