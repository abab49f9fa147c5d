// The view from behind, below and the left: the oblique projection mirrored
// left to right, rays running from the back towards the front.

#include <algorithm>

#include "Schraegansicht.h"
#include "Voxelfeld.h"

namespace tessaro {

void Schraegansicht::BildHinten() {
  const Voxelfeld& f = feld_;
  for (int c = 0; c <= f.BildBreite; ++c)
    for (int r = 0; r <= f.BildHoehe; ++r) {
      int& k = TiefeHinten(c, r);
      std::uint32_t farbe = Durchsichtig;
      for (;;) {
        const int x = f.BildBreite - c - k / 2, z = f.BildHoehe - r - k / 2;
        const int e = std::max(x - f.MaxX, z - f.MaxZ);
        if (e > 1) {
          // Nearer voxels lie even further out: run out of the box quickly.
          k -= 2 * e + 2;
        } else if (x >= 1 && x <= f.MaxX && k >= 1 && k <= f.MaxY && z >= 1 && z <= f.MaxZ &&
                   f.Voxel(x, k, z)[0] != 0) {
          const std::uint8_t* v = f.Voxel(x, k, z);
          // Interior shows the voxel below, or else the one behind (beyond the back: itself).
          if (v[0] == InnenFarbe) v = f.Voxel(x, k, z - 1);
          if (v[0] == InnenFarbe && k < f.MaxY) v = f.Voxel(x, k + 1, z);
          farbe = Bgra(v[0], v[1], v[2]);
          break;
        }
        if (k < 1) {
          k = f.MaxY;
          break;
        }
        --k;
      }
      HintenBild.Pixel(c, r) = farbe;
    }
}

}  // namespace tessaro
