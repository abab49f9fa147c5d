#include "Nullpunkte.h"

#include <cmath>

#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {
constexpr double Grad = 3.14159265358979323846 / 180.0;
}

void Nullpunkte::Zuruecksetzen() {
  TabellenZeile = 0;
  Nullpunkt = BasisNullpunkt = 53;
  Verschiebung = {};
  Drehmatrix = Einheitsmatrix;
  Nullpunkttabelle = {};
  ZVersatz = 0.0;
}

void Nullpunkte::Aktualisieren() {
  st_.bahn.ZielwerteAnheben();
  // A new zero point gives incremental axis angles a defined start again.
  st_.schwenken.RelativSchwenkErlaubt = true;
}

void Nullpunkte::Waehlen() {
  TabellenZeile = st_.interpreter.AktG - 53;
  Aktualisieren();
}

// The shift travels with its element, because blocks are read ahead of their
// execution: X, Y in Koord 4, 5 (free in zero-point and line elements), Z in
// Koord 8 and AR in Wert. Koord 6, 7 stay the tool angles of later lines.
void Nullpunkte::ShiftInsElement(double x, double y, double z, double ar) {
  TBahnElement& e = st_.bahn.AktElement;
  e.Koord[4] = x;
  e.Koord[5] = y;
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
  ShiftInsElement(rp * std::cos(ap * Grad), rp * std::sin(ap * Grad), za, ar);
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
  ShiftInsElement(v[0], v[1], v[2], ar);
}

}  // namespace tessaro
