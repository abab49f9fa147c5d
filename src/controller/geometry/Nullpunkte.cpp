#include "Nullpunkte.h"

#include <cmath>

#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {
constexpr double Grad = 3.14159265358979323846 / 180.0;
}

void Nullpunkte::Zuruecksetzen() { TabellenZeile = 0; }

void Nullpunkte::Aktualisieren() {
  Bahn& b = st_.bahn;
  b.Zielwerte[1] += 0.0003;
  b.Zielwerte[2] += 0.0003;
  b.alteWegKoor.Aktualisiere(b.Zielwerte[1], b.Zielwerte[2], b.Zielwerte[3]);
}

void Nullpunkte::Waehlen() {
  TabellenZeile = st_.interpreter.AktG - 53;
  Aktualisieren();
}

// The shift travels with the element: X, Y, Z in Koord 6..8, the rotation AR in Wert.
void Nullpunkte::Verschiebung(double x, double y, double z, double ar) {
  TBahnElement& e = st_.bahn.AktElement;
  e.Koord[6] = x;
  e.Koord[7] = y;
  e.Koord[8] = z;
  e.Wert = ar;
}

double Nullpunkte::Lies(const char* name, bool& da) {
  Scanner& sc = st_.scanner;
  std::string& satz = st_.interpreter.SatzText;
  if (!sc.HatAdresse(name, satz)) return 0.0;
  da = true;
  return sc.ZahlWert(sc.WertNehmen(name, satz));
}

void Nullpunkte::G58() {
  bool da = false;
  const double rp = Lies("RP", da), ap = Lies("AP", da), za = Lies("ZA", da), ar = Lies("AR", da);
  Verschiebung(rp * std::cos(ap * Grad), rp * std::sin(ap * Grad), za, ar);
}

void Nullpunkte::G59() {
  Scanner& sc = st_.scanner;
  const std::string& satz = st_.interpreter.SatzText;
  if (sc.HatAdresse("XI", satz) || sc.HatAdresse("YI", satz) || sc.HatAdresse("ZI", satz)) {
    st_.meldungen.MeldeFehler(Katalog(136));
    return;
  }
  bool da = false;
  double v[3] = {Lies("XA", da), Lies("YA", da), Lies("ZA", da)};
  const double ar = Lies("AR", da);
  const char* plain[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    bool hier = false;
    const double w = Lies(plain[i], hier);
    if (hier && v[i] == 0.0) v[i] = w;
    da = da || hier;
  }
  if (!da) st_.meldungen.MeldeHinweisHier("G59: X,Y,Z oder AR" + Katalog(28));
  Verschiebung(v[0], v[1], v[2], ar);
}

}  // namespace tessaro
