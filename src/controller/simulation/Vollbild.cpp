// The full redraw of the oblique picture at the end of a run: loose voxels
// go, and interior material that a cut exposed takes the colour around it.

#include <algorithm>

#include "Schraegansicht.h"
#include "Voxelfeld.h"

namespace tessaro {

namespace {
bool Material(const std::uint8_t* v) {
  return v[0] != 0;
}
bool Farbig(const std::uint8_t* v) {
  return v[0] != 0 && v[0] != InnenFarbe;
}
}  // namespace

void Schraegansicht::BildNeuGanz() {
  Voxelfeld& f = feld_;
  for (int c = 0; c <= f.BildBreite; ++c)
    for (int r = 0; r <= f.BildHoehe; ++r) {
      int& k = TiefeVorn(c, r);
      if (k > f.MaxY) continue;
      std::uint32_t farbe = Durchsichtig;
      for (;;) {
        k = Treffer(c, r, k);
        if (k == Tiefenspeicher::KeinTreffer) break;
        const int x = c - k / 2, z = f.BildHoehe - r - k / 2;
        std::uint8_t* v = f.Voxel(x, k, z);
        // Behind the back face counts as material: the back face is never loose.
        const bool hintenLeer = k < f.MaxY && !Material(v + f.StrideY);
        const bool seitlich = Material(v - f.StrideX) || (x < f.MaxX && Material(v + f.StrideX));
        if (hintenLeer && !(seitlich && Material(v - f.StrideY))) {
          v[0] = v[1] = v[2] = 0;
          f.Geleert(x, x, k, k);
          ++k;
          continue;
        }
        farbe = v[0] == InnenFarbe ? Innenfarbe(c, r, k) : Bgra(v[0], v[1], v[2]);
        break;
      }
      WerkstueckBild.Pixel(c, r) = farbe;
    }
}

std::uint32_t Schraegansicht::Innenfarbe(int c, int r, int k) {
  Voxelfeld& f = feld_;
  const int x = c - k / 2, z = f.BildHoehe - r - k / 2;
  std::uint8_t* v = f.Voxel(x, k, z);
  const std::uint8_t* vorn = v - f.StrideY;
  if (Farbig(vorn)) return Bgra(vorn[0], vorn[1], vorn[2]);
  if (x < f.MaxX && Farbig(v + f.StrideX)) {
    const std::uint8_t* rechts = v + f.StrideX;
    return Bgra(rechts[0], rechts[1], rechts[2]);
  }
  for (int byte = 0; byte < 3; ++byte) {
    int summe = 0, anzahl = 0;
    for (int dc : {-1, 1})
      for (int dr : {-1, 1}) {
        const int b = NachbarByte(c + dc, r + dr, byte);
        if (b > 0 && b != InnenFarbe) {
          summe += b;
          ++anzahl;
        }
      }
    if (anzahl > 0) v[byte] = static_cast<std::uint8_t>(summe / anzahl);
  }
  return Bgra(v[0], v[1], v[2]);
}

// Along the ray of a neighbouring pixel, from just before its cached depth:
// the first voxel whose byte is not 0, that byte; 0 when there is none.
int Schraegansicht::NachbarByte(int c, int r, int byte) const {
  const Voxelfeld& f = feld_;
  if (c < 0 || c > f.BildBreite || r < 0 || r > f.BildHoehe) return 0;
  const int h = f.BildHoehe - r;
  for (int k = std::max(TiefeVorn(c, r) - 2, 0); k <= f.MaxY; ++k) {
    const int x = c - k / 2, z = h - k / 2;
    if (x < 0 || z < 0) break;
    if (x > f.MaxX || z > f.MaxZ) continue;
    const std::uint8_t b = f.Voxel(x, k, z)[byte];
    if (b != 0) return b;
  }
  return 0;
}

}  // namespace tessaro
