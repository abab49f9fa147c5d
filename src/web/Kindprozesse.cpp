// tessaro5-cli on node: emscripten's C library has fork (it always fails) but
// no wait4, which the class report's workers call for a child's CPU time.
// WebAssembly starts no processes, so there is never a child to wait for.

#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>

extern "C" pid_t wait4(pid_t, int*, int, struct rusage*) {
  errno = ECHILD;
  return -1;
}
