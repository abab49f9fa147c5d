#include "Bildausschnitt.h"

#include <algorithm>

namespace tessaro {

void Bildausschnitt::Fuellen(const Pixelpuffer& bild, int x, int y, int breite, int hoehe) {
  rgba.resize(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe) * 4);
  std::uint8_t* z = rgba.data();
  for (int r = y; r < y + hoehe; ++r) {
    const std::uint32_t* q = bild.Zeile(r) + x;
    for (int c = 0; c < breite; ++c, z += 4) {
      z[0] = q[c] >> 16 & 0xFF;
      z[1] = q[c] >> 8 & 0xFF;
      z[2] = q[c] & 0xFF;
      z[3] = q[c] >> 24;
    }
  }
  const std::int32_t k[8] = {
      bild.Breite(),
      bild.Hoehe(),
      x,
      y,
      breite,
      hoehe,
      static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(rgba.data())),
      static_cast<std::int32_t>(rgba.size())};
  std::copy(k, k + 8, kopf);
}

void Bildwechsel::Uebernehmen(Pixelpuffer& neu, Bildausschnitt& aus) {
  int x0 = 0, y0 = 0, x1 = neu.Breite(), y1 = neu.Hoehe();
  if (gezeigt_.Breite() == neu.Breite() && gezeigt_.Hoehe() == neu.Hoehe()) {
    x0 = neu.Breite();
    y0 = neu.Hoehe();
    x1 = y1 = 0;
    for (int r = 0; r < neu.Hoehe(); ++r) {
      const std::uint32_t *a = gezeigt_.Zeile(r), *b = neu.Zeile(r);
      int c = 0;
      while (c < neu.Breite() && a[c] == b[c]) ++c;
      if (c == neu.Breite()) continue;
      int e = neu.Breite();
      while (a[e - 1] == b[e - 1]) --e;
      x0 = std::min(x0, c);
      x1 = std::max(x1, e);
      y0 = std::min(y0, r);
      y1 = r + 1;
    }
    if (x1 <= x0) x0 = y0 = x1 = y1 = 0;
  }
  aus.Fuellen(neu, x0, y0, x1 - x0, y1 - y0);
  std::swap(gezeigt_, neu);
}

}  // namespace tessaro
