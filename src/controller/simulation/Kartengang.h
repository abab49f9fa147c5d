#pragma once
// Walking a depth map of the tool over the voxel workpiece at the tool
// position: the map's box clamped to the grid, and every occupied cell whose
// surface voxel lies inside it. Removal and the collision tests share it.

#include <algorithm>
#include <array>
#include <cstdint>

#include "Voxelfeld.h"
#include "Werkzeugraster.h"

namespace tessaro {

using Voxelpunkt = std::array<int, 3>;

// The axis map k (1..6) looks along, and the axes of its cell indices a and b.
inline int Kartenachse(int k) { return (k - 1) % 3; }
inline int AchseA(int k) { return Kartenachse(k) == 0 ? 1 : 0; }
inline int AchseB(int k) { return Kartenachse(k) == 2 ? 1 : 2; }

// Tool-relative x, y, z ranges of a box, clamped to the grid 1..Max.
struct Kartenbereich {
  std::array<int, 3> lo{}, hi{};
};

// False when the box, shifted to the tool position, lies wholly outside the grid.
inline bool Bereich(const KartenRahmen& r, const Voxelpunkt& pos, const Voxelfeld& f,
                    Kartenbereich& b) {
  if (r.Leer()) return false;
  const std::array<int, 3> rmin{r.minX, r.minY, r.minZ}, rmax{r.maxX, r.maxY, r.maxZ};
  const std::array<int, 3> max{f.MaxX, f.MaxY, f.MaxZ};
  for (int i = 0; i < 3; ++i) {
    b.lo[i] = std::max(rmin[i], 1 - pos[i]);
    b.hi[i] = std::min(rmax[i], max[i] - pos[i]);
    if (b.lo[i] > b.hi[i]) return false;
  }
  return true;
}

// Calls fn(voxel bytes, cell) for every occupied cell of map k whose depth
// lies inside the range; the voxel is the tool surface point in the workpiece.
template <class Fn>
void BelegteZellen(const Tiefenkarte& karte, int k, const Voxelpunkt& pos,
                   const Kartenbereich& b, Voxelfeld& f, Fn&& fn) {
  const int t = Kartenachse(k), ia = AchseA(k), ib = AchseB(k);
  const std::array<std::size_t, 3> schritt{static_cast<std::size_t>(f.StrideX),
                                           static_cast<std::size_t>(f.StrideY), 3};
  const int tLo = b.lo[t], tHi = b.hi[t];
  for (int a = b.lo[ia]; a <= b.hi[ia]; ++a) {
    for (int bb = b.lo[ib]; bb <= b.hi[ib]; ++bb) {
      const KartenZelle& z = karte.Zelle(a, bb);
      if (!z.belegt || z.tiefe < tLo || z.tiefe > tHi) continue;
      std::uint8_t* v = f.Daten() + static_cast<std::size_t>(pos[ia] + a) * schritt[ia] +
                        static_cast<std::size_t>(pos[ib] + bb) * schritt[ib] +
                        static_cast<std::size_t>(pos[t] + z.tiefe) * schritt[t];
      if (!fn(v, z)) return;
    }
  }
}

}  // namespace tessaro
