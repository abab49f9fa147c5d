/*
 * Draws the oblique picture by stepping each pixel's ray through the voxel field and caching the
 * first depth that meets material in TiefeVorn. Neu must run first: it sizes both pictures and
 * starts every front depth at 1 and every back depth at MaxY. Zeichnen hands the cached depth to
 * Treffer, so a redraw searches only from there on.
 */
#include "Schraegansicht.h"

#include <algorithm>

#include "Voxelfeld.h"

namespace tessaro {

namespace {
std::uint32_t Farbe(const std::uint8_t* v) {
  return Bgra(v[0], v[1], v[2]);
}
}  // namespace

void Schraegansicht::Neu() {
  const Voxelfeld& f = feld_;
  TiefeVorn.Setzen(f.BildBreite, f.BildHoehe, 1);
  TiefeHinten.Setzen(f.BildBreite, f.BildHoehe, f.MaxY);
  WerkstueckBild.Anlegen(f.BildBreite + 2, f.BildHoehe + 2);
  HintenBild.Anlegen(f.BildBreite + 2, f.BildHoehe + 2);
}

int Schraegansicht::Treffer(int c, int r, int k) const {
  const Voxelfeld& f = feld_;
  const int h = f.BildHoehe - r;
  // Columns the box cannot reach from this row give no hit without any stepping.
  if (c < f.MaxY / 2 - r || c > f.MaxX + h) return Tiefenspeicher::KeinTreffer;
  for (; k <= f.MaxY; ++k) {
    const int x = c - k / 2, z = h - k / 2;
    const int e = std::max(x - f.MaxX, z - f.MaxZ);
    // With e = 3 the jump and the loop's increment add 5 to k, so x and z drop by 2 or 3.
    if (e > 1) {
      // Still above or right of the box: jump to where it may begin.
      k += 2 * e - 2;
      continue;
    }
    // Left of or below the box the ray only moves further away.
    if (x < 1 || z < 1) break;
    // Only e below 1 lies inside the box in x and z; material is a non-zero first byte.
    if (e < 1 && k >= 0 && f.Voxel(x, k, z)[0] != 0) return k;
  }
  return Tiefenspeicher::KeinTreffer;
}

void Schraegansicht::Zeichnen(int c, int r) {
  int& k = TiefeVorn(c, r);
  k = Treffer(c, r, k);
  if (k == Tiefenspeicher::KeinTreffer) {
    WerkstueckBild.Pixel(c, r) = Durchsichtig;
    return;
  }
  const int y2 = k / 2;
  WerkstueckBild.Pixel(c, r) = Farbe(feld_.Voxel(c - y2, k, feld_.BildHoehe - r - y2));
}

void Schraegansicht::BildVorn() {
  for (int c = 0; c <= feld_.BildBreite; ++c)
    for (int r = 0; r <= feld_.BildHoehe; ++r) Zeichnen(c, r);
}

void Schraegansicht::BildNeuTeil(const Bildbereich& b) {
  const int c0 = std::max(b.spalteVon, 1), c1 = std::min(b.spalteBis, feld_.BildBreite);
  const int r0 = std::max(b.zeileVon, 1), r1 = std::min(b.zeileBis, feld_.BildHoehe);
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r)
      if (TiefeVorn(c, r) <= feld_.MaxY) Zeichnen(c, r);
}

}  // namespace tessaro
