#pragma once

// The one place that names the coroutine library. g++ and a current libc++
// have <coroutine>; the browser build's libc++ (clang 14) still keeps it as
// <experimental/coroutine>, whose handles are the same apart from the
// namespace. Routines reach it only through these names.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
} // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace engine::coro
#endif
