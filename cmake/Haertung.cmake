# Debian's hardening (dpkg-buildflags with hardening=+all): fortified libc calls,
# the stack protector, format checks, relocations read-only and bound at start,
# and position-independent executables. Every build gets it, so the tests run
# the code the package ships.
add_compile_options(-Wformat -Werror=format-security)
# WebAssembly keeps return addresses on the engine's own stack, out of reach of
# the program's memory, and emscripten's libc has no canary to link against.
if(NOT EMSCRIPTEN)
  add_compile_options(-fstack-protector-strong)
endif()
# -fPIE rather than CMake's position-independent property, which compiles the
# static libraries with -fPIC: every exported function could then be interposed,
# and GCC stops inlining across them (the redraw after a tool step lost a fifth).
add_compile_options(-fPIE)
add_link_options(-pie LINKER:-z,relro LINKER:-z,now)
# Fortify needs the optimiser, and it would hide from the sanitizers the very
# accesses they are there to catch.
if(NOT TESSARO_SANITIZE)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
