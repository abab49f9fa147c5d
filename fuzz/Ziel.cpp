// The libFuzzer entry of one target, chosen at build time by TESSARO_FUZZZIEL.
#include <cstdint>
#include <cstdlib>

#include "Fuzzziele.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (!tessaro::fuzz::TESSARO_FUZZZIEL({reinterpret_cast<const char*>(daten), groesse}))
    std::abort();
  return 0;
}
