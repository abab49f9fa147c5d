// tessaro5-cli on node: emscripten's C library starts with the umask 777, so
// the careful file writer would give new files no rights at all; the node
// process's own umask is taken before main instead.

#include <emscripten/emscripten.h>
#include <sys/stat.h>

namespace {
[[gnu::constructor]] void UmaskUebernehmen() {
  umask(static_cast<mode_t>(EM_ASM_INT({ return process.umask(); })));
}
}  // namespace
