// Executing zero-point elements: the active system as translation and rotation.

#include <cmath>

#include "Nullpunkte.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

void Nullpunkte::NullpunktWaehlen(const TBahnElement& e) {
  const int g = e.Nummer;
  Nullpunkt = g;
  if (g == 53) {
    Verschiebung = {};
  } else if (g >= 54 && g <= 57) {
    const int k = g - 53;
    const auto& zellen = st_.einrichtung.NullpunktZellen;
    for (int i = 1; i <= 6; ++i) {
      const double w = Zellwert(zellen[k * 8 + i]);
      // A cell such as "inf" must not turn every later point into nonsense.
      Nullpunkttabelle[k][i] = std::isfinite(w) ? w : 0.0;
    }
    Verschiebung = Nullpunkttabelle[k];
  } else if (g == 50) {
    const int k = BasisNullpunkt - 53;
    if (k >= 1 && k <= 4) {
      Verschiebung = Nullpunkttabelle[k];
      Nullpunkt = BasisNullpunkt;
    } else {
      Verschiebung = {};
    }
  } else if (g == 58 || g == 59) {
    Verschieben(e);
  }
  if (g >= 53 && g <= 57) BasisNullpunkt = g;
  DrehmatrixAufbauen();
}

// G58/G59 accumulate: a rotated system takes the shift along its own axes.
void Nullpunkte::Verschieben(const TBahnElement& e) {
  const Vektor3 zusatz{e.Koord[4], e.Koord[5], e.Koord[8]};
  const double ar = e.Wert;
  if (Verschiebung[4] != 0.0 || Verschiebung[5] != 0.0 || Verschiebung[6] != 0.0) {
    const Vektor3 v = Drehen(Drehmatrix, zusatz);
    DrehungRelativ(ElementarZ(ar));
    for (int i = 0; i < 3; ++i) Verschiebung[i + 1] += v[i];
    return;
  }
  for (int i = 0; i < 3; ++i) Verschiebung[i + 1] += zusatz[i];
  Verschiebung[6] += ar;
}

void Nullpunkte::DrehmatrixAufbauen() {
  Drehmatrix = DrehmatrixAus(Verschiebung[4], Verschiebung[5], Verschiebung[6]);
}

// Rotations happen while an element is at the head of Korrekturschlange.
void Nullpunkte::WinkelAusMatrix() {
  if (!WinkelAus(Drehmatrix, Verschiebung[4], Verschiebung[5], Verschiebung[6])) {
    st_.bahn.LaufFehlerAm(st_.bahn.Korrekturschlange.Kopf(), Katalog(59));
  }
}

void Nullpunkte::DrehungRelativ(const Drehmatrix3& m) {
  Drehmatrix = Produkt(Drehmatrix, m);
  WinkelAusMatrix();
}

void Nullpunkte::DrehungFest(const Drehmatrix3& m) {
  Drehmatrix = Produkt(m, Drehmatrix);
  WinkelAusMatrix();
}

void Nullpunkte::AnzeigewinkelBerechnen() {
  const auto w = tessaro::Anzeigewinkel(Drehmatrix);
  for (int i = 0; i < 3; ++i) Anzeigewinkel[i + 1] = w[i];
}

}  // namespace tessaro
