/*
 * Reads a whole binary STL file into memory and checks its size against the stored triangle count.
 * It then copies each 50-byte record's normal and three corners raw, in host byte order, skipping
 * the two trailing bytes.
 */
#include "StlLesen.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tessaro::test {

bool StlLesen(const std::string& pfad, StlDatei& datei) {
  std::ifstream f(pfad, std::ios::binary);
  if (!f) return false;
  const std::string b{std::istreambuf_iterator<char>(f), {}};
  if (b.size() < 84) return false;
  std::uint32_t n = 0;
  std::memcpy(&n, b.data() + 80, 4);
  // The size must match exactly: n = 2 needs 84 + 100 = 184 bytes. A cut record or an extra byte
  // rejects the file before datei is touched.
  if (b.size() != 84 + 50 * static_cast<std::size_t>(n)) return false;
  datei.kopf = b.substr(0, 80);
  datei.dreiecke.resize(n);
  datei.normalen.resize(n);
  for (std::uint32_t i = 0; i < n; ++i) {
    const char* p = b.data() + 84 + 50 * static_cast<std::size_t>(i);
    std::memcpy(datei.normalen[i].data(), p, 12);
    for (int e = 0; e < 3; ++e) std::memcpy(datei.dreiecke[i].ecken[e].data(), p + 12 + 12 * e, 12);
  }
  return true;
}

}  // namespace tessaro::test
