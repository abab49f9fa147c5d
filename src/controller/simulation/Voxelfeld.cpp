#include "Voxelfeld.h"

#include <cstring>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <cstdlib>
#else
#include <sys/mman.h>
#endif

namespace tessaro {

#ifdef __EMSCRIPTEN__
// WebAssembly memory is real from the first byte: the field holds what the
// largest grid so far needs, and the memory grows with it.
Voxelfeld::~Voxelfeld() {
  std::free(daten_);
}

bool Voxelfeld::Reservieren(std::size_t bytes) {
  if (daten_ && bytes <= reserviert_) return true;
  std::free(daten_);
  daten_ = static_cast<std::uint8_t*>(std::malloc(bytes));
  reserviert_ = daten_ ? bytes : 0;
  benutzt_ = 0;
  return daten_ != nullptr;
}
#else
Voxelfeld::~Voxelfeld() {
  if (daten_) munmap(daten_, Kapazitaet);
}

bool Voxelfeld::Reservieren(std::size_t bytes) {
  if (!daten_) {
    // Reserved once; the kernel hands out zero pages only when they are written.
    void* p = mmap(nullptr, Kapazitaet, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return false;
    daten_ = static_cast<std::uint8_t*>(p);
  }
  // A smaller grid than the last one gives the pages beyond it back.
  const std::size_t seite = 4096;
  const std::size_t ab = (bytes + seite - 1) / seite * seite;
  if (benutzt_ > ab) madvise(daten_ + ab, benutzt_ - ab, MADV_DONTNEED);
  return true;
}
#endif

bool Voxelfeld::Anlegen(int maxX, int maxY, int maxZ) {
  if (maxX < 0 || maxY < 0 || maxZ < 0) return false;
  const std::size_t bytes = static_cast<std::size_t>(maxX + 1) *
                            static_cast<std::size_t>(maxY + 1) *
                            static_cast<std::size_t>(maxZ + 1) * 3;
  if (bytes > Kapazitaet || !Reservieren(bytes)) return false;
  MaxX = maxX;
  MaxY = maxY;
  MaxZ = maxZ;
  StrideY = 3 * MaxZ + 3;
  StrideX = (MaxY + 1) * StrideY;
  benutzt_ = bytes;
  geleert_ = {};
  std::memset(daten_, InnenFarbe, bytes);
  return true;
}

void Voxelfeld::SpeicherUebernehmen(Voxelfeld& von) {
  std::swap(daten_, von.daten_);
  std::swap(reserviert_, von.reserviert_);
  std::swap(benutzt_, von.benutzt_);
  von.MaxX = von.MaxY = von.MaxZ = 0;
  von.StrideX = von.StrideY = 0;
}

}  // namespace tessaro
