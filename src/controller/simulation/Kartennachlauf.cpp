// Closing the gaps that revolving leaves in a cutting map, and finding the
// cells just outside its silhouette, whose voxels removal colours.

#include <cstdlib>

#include "Werkzeugraster.h"

namespace tessaro {

namespace {
KartenZelle Mittel(const KartenZelle& u, const KartenZelle& v) {
  return {static_cast<std::int16_t>((u.tiefe + v.tiefe) / 2), static_cast<std::uint8_t>((u.rot + v.rot) / 2),
          static_cast<std::uint8_t>((u.gruen + v.gruen) / 2), static_cast<std::uint8_t>((u.blau + v.blau) / 2),
          1};
}
// First and last index in von..bis at which `belegt` holds; false when none.
template <class Belegt>
bool Umgrenzung(int von, int bis, Belegt&& belegt, int& lo, int& hi) {
  lo = von;
  while (lo <= bis && !belegt(lo)) ++lo;
  if (lo > bis) return false;
  hi = bis;
  while (!belegt(hi)) --hi;
  return true;
}
}  // namespace

void Nachbearbeiten(Tiefenkarte& karte, int k, bool raender) {
  const int a0 = karte.AMin(), a1 = karte.AMax(), b0 = karte.BMin(), b1 = karte.BMax();
  if (a0 > a1 || b0 > b1) return;
  // The workpiece axes of depth, a and b for maps 1..6.
  const int t = k > 0 ? (k - 1) % 3 : 2, ia = t == 0 ? 1 : 0, ib = t == 2 ? 1 : 2;
  auto rand = [&](int a, int b, const KartenZelle& nachbar) {
    if (!raender || static_cast<int>(karte.Randpunkte.size()) >= RandpunkteMax) return;
    int o[3];
    o[t] = nachbar.tiefe, o[ia] = a, o[ib] = b;
    karte.Randpunkte.push_back({static_cast<std::int16_t>(o[0]), static_cast<std::int16_t>(o[1]),
                                static_cast<std::int16_t>(o[2]), nachbar.rot, nachbar.gruen, nachbar.blau});
  };
  int lo = 0, hi = 0;
  for (int b = b0; b <= b1; ++b) {
    if (!Umgrenzung(a0, a1, [&](int a) { return karte.Zelle(a, b).belegt; }, lo, hi)) continue;
    rand(lo - 1, b, karte.Zelle(lo, b));
    rand(hi + 1, b, karte.Zelle(hi, b));
    for (int a = lo + 1; a < hi; ++a) {
      KartenZelle& z = karte.Zelle(a, b);
      const KartenZelle &vor = karte.Zelle(a - 1, b), &nach = karte.Zelle(a + 1, b);
      if (!z.belegt && nach.belegt) z = Mittel(vor, nach);
      const int mitte = (karte.Zelle(a, b - 1).tiefe + karte.Zelle(a, b + 1).tiefe) / 2;
      if (std::abs(z.tiefe - mitte) > 3) z = Mittel(vor, nach);
    }
  }
  for (int a = a0; a <= a1; ++a) {
    if (!Umgrenzung(b0, b1, [&](int b) { return karte.Zelle(a, b).belegt; }, lo, hi)) continue;
    rand(a, lo - 1, karte.Zelle(a, lo));
    rand(a, hi + 1, karte.Zelle(a, hi));
  }
}

}  // namespace tessaro
