// Netzbau: each rectangle as a polygon through the points on its sides, cut into triangles.

#include "Netzbau.h"
#include "Voxelfeld.h"

namespace tessaro {

void Netzbau::Dreiecke(const Rechteck& r) {
  const int a = r.achse, b = (a + 1) % 3, c = (a + 2) % 3;
  const auto punkt = [&](int pb, int pc) {
    Halbpunkt p{};
    p[a] = 2 * r.ebene;
    p[b] = pb;
    p[c] = pc;
    return p;
  };
  const int b0 = 2 * r.b0, b1 = 2 * r.b1, c0 = 2 * r.c0, c1 = 2 * r.c1;
  // Counter-clockwise seen from +a: along b, up c, back along b, down c.
  polygon_.clear();
  std::array<int, 5> ecke{};
  const int seiten[4][4] = {{b0, c0, b, b1}, {b1, c0, c, c1}, {b1, c1, b, b0}, {b0, c1, c, c0}};
  for (int s = 0; s < 4; ++s) {
    const auto [pb, pc, linie, bis] = seiten[s];
    ecke[s] = static_cast<int>(polygon_.size());
    polygon_.push_back(punkt(pb, pc));
    Zwischen(linie, punkt(pb, pc), linie == b ? pb : pc, bis, polygon_);
  }
  const int n = static_cast<int>(polygon_.size());
  ecke[4] = n;
  std::vector<std::array<float, 3>> lagen(n);
  for (int i = 0; i < n; ++i) lagen[i] = Lage(r, polygon_[i]);

  const auto dreieck = [&](const std::array<float, 3>& p, const std::array<float, 3>& q,
                           const std::array<float, 3>& s) {
    Dreieck d;
    d.ecken = r.positiv ? std::array{p, q, s} : std::array{p, s, q};
    d.farbe = r.farbe;
    netz_.dreiecke.push_back(d);
  };
  // A fan from a corner whose two sides hold no further points never lays
  // three points of one side into a triangle.
  const auto leer = [&](int seite) { return ecke[seite + 1] - ecke[seite] == 1; };
  for (int k = 0; k < 4; ++k) {
    if (!leer(k) || !leer((k + 3) % 4)) continue;
    const int v = ecke[k];
    for (int i = 1; i + 1 < n; ++i) dreieck(lagen[v], lagen[(v + i) % n], lagen[(v + i + 1) % n]);
    return;
  }
  // Otherwise a fan from the middle.
  const double mb = (feld_.EbeneMm(b, r.b0) + feld_.EbeneMm(b, r.b1)) / 2;
  const double mc = (feld_.EbeneMm(c, r.c0) + feld_.EbeneMm(c, r.c1)) / 2;
  std::array<float, 3> mitte{};
  mitte[a] = static_cast<float>(feld_.EbeneMm(a, r.ebene));
  mitte[b] = static_cast<float>(mb);
  mitte[c] = static_cast<float>(mc);
  for (int i = 0; i < n; ++i) dreieck(mitte, lagen[i], lagen[(i + 1) % n]);
}

}  // namespace tessaro
