#include "Toleranzzonen.h"

#include <algorithm>
#include <vector>

#include "controller/simulation/Voxelfeld.h"

namespace tessaro {

namespace {

// The bytes of a voxel while the zones are worked out: the sample's material
// as 0 or 1, then whether the cube so far meets material (grown) and whether
// it holds nothing else (shrunk).
constexpr int Material = 0, Gewachsen = 1, Geschrumpft = 2;

// Material inside the box as 1; everything outside it, the planes with index
// 0 included, as 0, so the passes need no bounds of their own.
void MaterialMarkieren(Voxelfeld& f) {
  for (int x = 0; x <= f.MaxX; ++x)
    for (int y = 0; y <= f.MaxY; ++y) {
      std::uint8_t* v = f.Voxel(x, y, 0);
      const bool imKasten = x >= 1 && y >= 1;
      v[Material] = 0;
      for (int z = 1; z <= f.MaxZ; ++z) v[3 * z] = imKasten && v[3 * z] != 0;
    }
}

// Along x: a running count per (y, z) of the material in [x - t, x + t],
// read from the material byte, written to the two others.
void LaengsX(Voxelfeld& f, int t, std::vector<int>& zaehler) {
  const std::size_t ebene = static_cast<std::size_t>(f.MaxY + 1) * (f.MaxZ + 1);
  zaehler.assign(ebene, 0);
  const auto zaehlen = [&](int x, int vorzeichen) {
    const std::uint8_t* v = f.Voxel(x, 0, 0);
    for (std::size_t j = 0; j < ebene; ++j) zaehler[j] += vorzeichen * v[3 * j + Material];
  };
  for (int x = 1; x <= std::min(t, f.MaxX); ++x) zaehlen(x, 1);
  const int voll = 2 * t + 1;
  for (int x = 1; x <= f.MaxX; ++x) {
    if (x + t <= f.MaxX) zaehlen(x + t, 1);
    if (x - t - 1 >= 1) zaehlen(x - t - 1, -1);
    std::uint8_t* v = f.Voxel(x, 0, 0);
    for (std::size_t j = 0; j < ebene; ++j) {
      v[3 * j + Gewachsen] = zaehler[j] > 0;
      v[3 * j + Geschrumpft] = zaehler[j] == voll;
    }
  }
}

// Counts in [i - t, i + t] from prefix sums over n + 1 entries (index 0 is
// outside and counts 0): a window reaching beyond either end is never full.
struct Spanne {
  int lo, hi;
  Spanne(int i, int t, int n) : lo(std::max(i - t, 0)), hi(std::min(i + t, n) + 1) {}
};

// Along y, plane by plane: prefix sums over y for every z of both bytes.
void LaengsY(Voxelfeld& f, int t, std::vector<int>& summen) {
  const int nz = f.MaxZ + 1, voll = 2 * t + 1;
  const std::size_t zeile = static_cast<std::size_t>(nz);
  summen.assign(2 * (f.MaxY + 2) * zeile, 0);
  int* g = summen.data();
  int* s = g + (f.MaxY + 2) * zeile;
  for (int x = 1; x <= f.MaxX; ++x) {
    for (int y = 0; y <= f.MaxY; ++y) {
      const std::uint8_t* v = f.Voxel(x, y, 0);
      const std::size_t a = y * zeile, b = a + zeile;
      for (int z = 0; z < nz; ++z) {
        g[b + z] = g[a + z] + v[3 * z + Gewachsen];
        s[b + z] = s[a + z] + v[3 * z + Geschrumpft];
      }
    }
    for (int y = 1; y <= f.MaxY; ++y) {
      const Spanne w(y, t, f.MaxY);
      const std::size_t lo = w.lo * zeile, hi = w.hi * zeile;
      std::uint8_t* v = f.Voxel(x, y, 0);
      for (int z = 1; z < nz; ++z) {
        v[3 * z + Gewachsen] = g[hi + z] - g[lo + z] > 0;
        v[3 * z + Geschrumpft] = s[hi + z] - s[lo + z] == voll;
      }
    }
  }
}

// Along z, line by line, and the zone into the first byte.
void LaengsZ(Voxelfeld& f, int t) {
  const int nz = f.MaxZ + 1, voll = 2 * t + 1;
  std::vector<int> g(nz + 1), s(nz + 1);
  for (int x = 1; x <= f.MaxX; ++x)
    for (int y = 1; y <= f.MaxY; ++y) {
      std::uint8_t* v = f.Voxel(x, y, 0);
      for (int z = 0; z < nz; ++z) {
        g[z + 1] = g[z] + v[3 * z + Gewachsen];
        s[z + 1] = s[z] + v[3 * z + Geschrumpft];
      }
      for (int z = 1; z < nz; ++z) {
        const Spanne w(z, t, f.MaxZ);
        const Toleranzzone zone = s[w.hi] - s[w.lo] == voll ? Toleranzzone::Kern
                                  : g[w.hi] - g[w.lo] > 0   ? Toleranzzone::Rand
                                                            : Toleranzzone::Fern;
        v[3 * z] = static_cast<std::uint8_t>(zone);
      }
    }
}

}  // namespace

void ToleranzzonenAnlegen(Voxelfeld& muster, int t) {
  t = std::max(t, 1);
  std::vector<int> puffer;
  MaterialMarkieren(muster);
  LaengsX(muster, t, puffer);
  LaengsY(muster, t, puffer);
  LaengsZ(muster, t);
}

}  // namespace tessaro
