// Workpiece into machine coordinates as an element leaves the compensation stage.

#include <cmath>

#include "Nullpunkte.h"

namespace tessaro {

namespace {

bool Endlich(const std::array<double, 9>& k) {
  for (int i = 1; i <= 8; ++i)
    if (!std::isfinite(k[i])) return false;
  return true;
}

}  // namespace

bool Nullpunkte::Transformieren(const TBahnElement& c, TMaschinenElement& d) {
  d = TMaschinenElement{};
  d.Programm = c.Programm;
  d.Zeile = c.Zeile;
  d.Nummer = c.Nummer;
  d.Achsen = c.Achsen;
  d.HModus = c.HModus;
  d.Wert = c.Wert;
  d.Art = c.Art;
  d.WkstKoord = c.Koord;
  if (!Endlich(c.Koord) || !std::isfinite(c.Wert)) return false;
  if (c.Art != 'G' || c.Nummer >= 4) return true;

  std::array<double, 9> p = c.Koord;
  p[3] += ZVersatz;
  if (c.Nummer < 2) {
    // An axis that moved by 0.1 mm or less next to a longer move keeps its value exactly.
    if (c.Achsen == 4) {
      p[1] = LetzterPunkt[1];
      p[2] = LetzterPunkt[2];
      if (p[3] > LetzterPunkt[3]) d.Achsen = -4;
    } else {
      const int m = c.Achsen % 4;
      if (!(m == 1 || m == 3 || c.Achsen == 0)) p[1] = LetzterPunkt[1];
      if (!(m == 2 || m == 3 || c.Achsen == 0)) p[2] = LetzterPunkt[2];
    }
  }
  for (int i = 1; i <= 3; ++i) LetzterPunkt[i] = p[i];
  d.Koord = p;
  if (Nullpunkt != 53) {
    const Vektor3 ziel = Drehen(Drehmatrix, {p[1], p[2], p[3]});
    for (int i = 0; i < 3; ++i) d.Koord[i + 1] = ziel[i] + Verschiebung[i + 1];
    if (c.Nummer == 2 || c.Nummer == 3) {
      const Vektor3 mitte = Drehen(Drehmatrix, {p[4], p[5], p[3]});
      d.Koord[4] = mitte[0] + Verschiebung[1];
      d.Koord[5] = mitte[1] + Verschiebung[2];
    }
  }
  return Endlich(d.Koord);
}

}  // namespace tessaro
