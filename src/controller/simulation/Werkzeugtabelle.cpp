/*
 * Reads one row of the tool table into Werkzeugdaten and passes each numeric cell through Endlich,
 * so a bad cell reads as 0. The list of type names is built once, on first use.
 */
#include "Werkzeugtabelle.h"

#include <array>
#include <cmath>

namespace tessaro {

namespace {
bool LeereZelle(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// "nan", "inf" and overflowing texts are no numbers to a tool table.
double Endlich(const std::string& zelle) {
  const double v = Zellwert(zelle);
  return std::isfinite(v) ? v : 0.0;
}
}  // namespace

Werkzeugdaten LiesWerkzeug(const Einrichtung& einrichtung, int nummer) {
  Werkzeugdaten w;
  const auto& tabelle = einrichtung.Werkzeugtabelle;
  // Row 0 is never read. Any number outside the table gives the defaults: vorhanden false and
  // KeinWerkzeugTyp.
  if (nummer < 1 || nummer >= static_cast<int>(tabelle.size())) return w;
  const Werkzeugzeile& z = tabelle[static_cast<std::size_t>(nummer)];
  w.vorhanden = !LeereZelle(z[0]);
  // Types 14 and 15 have empty profiles; anything else outside 1..15 is no tool.
  const double typ = Endlich(z[1]);
  // The value is cut toward zero, so 15.9 gives index 14. A type of 0.5 or 16 leaves
  // KeinWerkzeugTyp.
  if (typ >= 1 && typ < 16) w.WkzTypIndex = static_cast<int>(typ) - 1;
  w.L1Faktor = Endlich(z[2]);
  w.d2Faktor = Endlich(z[3]);
  w.Durchmesser = Endlich(z[5]);
  const double zaehne = Endlich(z[9]);
  // The range check keeps the cast defined. A value of 40000 teeth reads as 0.
  w.Zaehne = std::fabs(zaehne) < 32768 ? static_cast<int>(zaehne) : 0;
  return w;
}

const std::string& WerkzeugTypName(int typIndex) {
  // Built once, on the first call. Type number i + 1 lands at index i.
  static const auto namen = [] {
    std::array<std::string, WerkzeugTypAnzahl> n;
    for (int i = 0; i < WerkzeugTypAnzahl; ++i)
      n[static_cast<std::size_t>(i)] = WerkzeugtypNr(i + 1)->name;
    return n;
  }();
  // Returned by reference, so it must outlive every call.
  static const std::string leer;
  return typIndex >= 0 && typIndex < WerkzeugTypAnzahl ? namen[static_cast<std::size_t>(typIndex)] : leer;
}

}  // namespace tessaro
