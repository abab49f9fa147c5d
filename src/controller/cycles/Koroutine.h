#pragma once
// The coroutine types wherever the standard library keeps them: the libc++ of
// the WebAssembly toolchain still has them under <experimental/coroutine> only.

#if __has_include(<coroutine>)
#include <coroutine>
namespace tessaro::koroutine {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace tessaro::koroutine
#else
#include <experimental/coroutine>
namespace tessaro::koroutine {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace tessaro::koroutine
#endif
