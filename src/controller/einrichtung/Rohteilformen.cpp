/*
 * Form-specific rules of the blank dialog, indexed by RohForm 0 to 3, where form 0 is the block.
 * Dimension texts are read through FeldZahl, and unreadable text counts as 0. KonturGrenzen maps
 * the three fields to axial length, outer diameter and bore for each tube form.
 * AussenkonturPruefen uses these limits to check the contour table and rewrite it in place, and
 * RohrNullpunktSetzen writes the G54 cells.
 */
#include "Rohteilformen.h"

#include <cmath>

#include "Eingabefelder.h"

namespace tessaro {

namespace {
double Mass(const std::string& text) {
  return FeldZahl(text).value_or(0.0);
}
}  // namespace

const std::string& RohFormName(int form) {
  static const std::array<std::string, RohFormAnzahl> namen = {"Quader", "Rohr hoch", "Rohr quer",
                                                               "Rohr in Y"};
  // Any form number outside 0..3 falls back to form 0.
  return namen[form >= 0 && form < RohFormAnzahl ? form : 0];
}

const std::array<std::string, 3>& MassBeschriftungen(int form) {
  static const std::array<std::array<std::string, 3>, RohFormAnzahl> texte = {{
      {"Länge X", "Breite Y", "Höhe Z"},
      {"außen", "innen", "Höhe Z"},
      {"Länge X", "außen", "innen"},
      {"außen", "Länge Y", "innen"},
  }};
  return texte[form >= 0 && form < RohFormAnzahl ? form : 0];
}

Konturgrenzen KonturGrenzen(const Rohteil& r) {
  const double m1 = Mass(r.Mass1), m2 = Mass(r.Mass2), m3 = Mass(r.Mass3);
  switch (r.RohForm) {
    case 1:
      // For form 1 the height comes from field 3, the outer diameter from field 1 and the bore
      // from field 2, matching the captions.
      return {m3, m1, m2};
    case 2:
      return {m1, m2, m3};
    case 3:
      return {m2, m1, m3};
    default:
      // A block has a height but no diameters.
      return {m3, 0, 0};
  }
}

void RohrNullpunktSetzen(Einrichtung& e, const std::array<bool, 3>& geaendert) {
  const Rohteil& r = e.rohteil;
  const double m1 = Mass(r.Mass1), m2 = Mass(r.Mass2), m3 = Mass(r.Mass3);
  auto g54 = [&](double x, double y, double z) {
    // The G54 row starts after cell 8, and its X, Y and Z are cells 9 to 11.
    e.NullpunktZellen[8 + 1] = Zahltext(x);
    e.NullpunktZellen[8 + 2] = Zahltext(y);
    e.NullpunktZellen[8 + 3] = Zahltext(z);
  };
  // Each tube form reacts only to the field holding its outer diameter. Example: form 1 with outer
  // 60 and height 40 gives G54 at 30, 30, 40.
  if (r.RohForm == 1 && geaendert[0]) g54(m1 / 2, m1 / 2, m3);
  if (r.RohForm == 2 && geaendert[1]) g54(m1, m2 / 2, m2 / 2);
  if (r.RohForm == 3 && geaendert[0]) g54(m1 / 2, m2, m1 / 2);
}

Konturbefund AussenkonturPruefen(std::vector<std::array<std::string, 3>>& t,
                                 const Konturgrenzen& g) {
  Konturbefund b;
  const int letzte = static_cast<int>(t.size()) - 1;
  // A table with only the title row is returned unchecked with an empty message.
  if (letzte < 1) return b;
  // The last point lies at height 0 and the first at the full axial length, whatever was typed.
  t[letzte][1] = "0";
  t[1][1] = Zahltext(g.hoehe);
  auto lesen = [&](int zeile, int spalte, const char* was, double& v) {
    const auto zahl = FeldZahl(t[zeile][spalte]);
    if (!zahl) {
      b = {std::string(was) + " in Punkt " + std::to_string(zeile) + " ist keine Zahl!", zeile,
           spalte};
      return false;
    }
    v = std::fabs(*zahl);
    t[zeile][spalte] = Zahltext(v);
    return true;
  };
  double unten = 0;
  // Going upward from the last row, each height must be at least the one below it; heights 40, 25,
  // 0 pass.
  for (int z = letzte; z >= 1; --z) {
    double h = 0;
    if (!lesen(z, 1, "Höhe", h)) return b;
    if (z < letzte && h < unten) {
      b = {"Höhe in Punkt " + std::to_string(z) + " darf nicht größer als " + Zahltext(unten) +
               " sein!",
           z, 1};
      return b;
    }
    unten = h;
  }
  int bilanz = 0;
  for (int z = letzte; z >= 1; --z) {
    double d = 0;
    if (!lesen(z, 2, "Durchmesser", d)) return b;
    if (d > g.durchmesser) {
      b = {"Durchmesser in Punkt " + std::to_string(z) + " darf nicht größer als " +
               Zahltext(g.durchmesser) + " sein!",
           z, 2};
      return b;
    }
    // Points larger than the bore count +1 and the others -1. Example: bore 25 with diameters 40,
    // 20, 20 gives -1, so bohrungZuGross is set.
    bilanz += d > g.bohrung ? 1 : -1;
  }
  b.bohrungZuGross = bilanz <= 0;
  return b;
}

}  // namespace tessaro
