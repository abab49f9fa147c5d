# Debian's hardening (dpkg-buildflags with hardening=+all): fortified libc calls,
# the stack protector, format checks, relocations read-only and bound at start,
# and position-independent executables. Every build gets it, so the tests run
# the code the package ships.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# Fortify needs the optimiser, and it would hide from the sanitizers the very
# accesses they are there to catch.
if(NOT TESSARO_SANITIZE)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
