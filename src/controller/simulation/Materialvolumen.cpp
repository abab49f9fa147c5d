#include "Materialvolumen.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "Materialbits.h"
#include "Voxelfeld.h"

namespace tessaro {

namespace {

// The voxels of an axis in three kinds, the first, those inside and the
// last: the two on the blank's faces are larger than the rest.
int Art(int i, int max) {
  return i == 1 ? 0 : i == max ? 2 : 1;
}

double Breite(const Voxelfeld& f, int achse, int art) {
  const int max = f.Max(achse);
  const int i = art == 0 ? 1 : art == 2 ? max : 2;
  return f.EbeneMm(achse, i) - f.EbeneMm(achse, i - 1);
}

// spalte(x, y): the material bits of a column. Voxels are counted by kind
// on each axis and weighted once at the end, so the sum stays exact.
template <class Spalte>
double Volumen(const Voxelfeld& f, Spalte spalte) {
  if (!f.Angelegt()) return 0;
  const int mz = f.MaxZ, worte = (mz + 2 + 63) / 64;
  std::int64_t anzahl[3][3][3] = {};
  for (int x = 1; x <= f.MaxX; ++x)
    for (int y = 1; y <= f.MaxY; ++y) {
      const std::uint64_t* s = spalte(x, y);
      int n = 0;
      for (int w = 0; w < worte; ++w) n += std::popcount(s[w]);
      std::int64_t* z = anzahl[Art(x, f.MaxX)][Art(y, f.MaxY)];
      const int unten = s[0] >> 1 & 1, oben = mz > 1 ? s[mz >> 6] >> (mz & 63) & 1 : 0;
      z[0] += unten;
      z[2] += oben;
      z[1] += n - unten - oben;
    }
  double volumen = 0;
  for (int ax = 0; ax < 3; ++ax)
    for (int ay = 0; ay < 3; ++ay)
      for (int az = 0; az < 3; ++az)
        if (anzahl[ax][ay][az] != 0)
          volumen += static_cast<double>(anzahl[ax][ay][az]) * Breite(f, 0, ax) * Breite(f, 1, ay) *
                     Breite(f, 2, az);
  return volumen;
}

}  // namespace

double Materialvolumen(const Voxelfeld& f) {
  std::vector<std::uint64_t> puffer((f.MaxZ + 2 + 63) / 64);
  return Volumen(f, [&](int x, int y) {
    SpalteLesen(f, x, y, puffer.data());
    return puffer.data();
  });
}

double Materialvolumen(const Materialbits& bits, const Voxelfeld& f) {
  if (!bits.PasstZu(f)) return 0;
  return Volumen(f, [&](int x, int y) { return bits.Spalte(x, y); });
}

}  // namespace tessaro
