// Arcs as chains of short straight moves, computed in workpiece coordinates.

#include <algorithm>
#include <cmath>

#include "Abtrag.h"
#include "controller/Steuerung.h"
#include "controller/geometry/Winkel.h"

namespace tessaro {

namespace {
// Beyond this an arc lies far outside any grid; more chords would only cost time.
constexpr double SehnenGrenze = 100000;

// Normalises the angle from WinkelStill into [0, 2π).
double Richtung(double dx, double dy) {
  double w = WinkelStill(dx, dy);
  while (w < 0) w += 2 * Pi;
  while (w >= 2 * Pi) w -= 2 * Pi;
  return w;
}
}  // namespace

// Gives about 1.1 chords per 8 voxels of arc, clamped to 0..SehnenGrenze. Radius 10 mm, a quarter
// turn and 4 voxels per mm give 7.85, times 1.1, rounded to 9.
int Sehnenzahl(double rho, double delta, double dz, double ppm) {
  double l = std::fabs(rho * delta * ppm) / 8;
  if (l < ppm * dz / 8) l = dz;
  return static_cast<int>(std::clamp(std::nearbyint(1.1 * l), 0.0, SehnenGrenze));
}

void Abtrag::Bogen(const TMaschinenElement& e) {
  Eilgang = false;
  KeinAbtrag = false;
  FlagsSetzen(e);
  if (WerkzeugwinkelUebernehmen(e)) WerkzeugBauen();
  const double ppm = st_.voxelfeld.PixelProMm;
  const double x = e.WkstKoord[1], y = e.WkstKoord[2], z = e.WkstKoord[3];
  const double i = e.WkstKoord[4], j = e.WkstKoord[5];
  const double rho = std::hypot(x - i, y - j);
  // Radii under half a voxel and equal start and end angles produce no motion.
  if (rho <= 0.5 / ppm) return;
  double a0 = Richtung(WkstStart[0] - i, WkstStart[1] - j);
  double a1 = Richtung(x - i, y - j);
  if (a0 == a1) return;
  // G3 needs a1 > a0 and G2 needs a0 > a1, so G3 from 350° to 10° becomes a sweep from 350° to
  // 370°.
  if (e.Nummer == 3 && a0 > a1) a1 += 2 * Pi;
  if (e.Nummer == 2 && a0 < a1) a0 += 2 * Pi;
  const double delta = a1 - a0;
  const double z0 = WkstStart[2], dz = z - z0;
  const int n = Sehnenzahl(rho, delta, dz, ppm);
  for (int k = 1; k <= n && !st_.meldungen.LaufFehlerGesetzt(); ++k) {
    const double w = a0 + k * delta / n;
    // Z is interpolated linearly along the chords, so an arc with a Z change becomes a helix.
    ZielVoxel = VoxelAus(Maschinenpunkt({i + rho * std::cos(w), j + rho * std::sin(w), z0 + k * dz / n}));
    FahreGerade();
  }
}

}  // namespace tessaro
