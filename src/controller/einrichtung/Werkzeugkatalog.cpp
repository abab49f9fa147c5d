/*
 * Holds the tool-type table and the derivations of a tool-table row, whose cells are strings. Wert
 * reads a cell as a number, with 0 for unreadable text, and Zahltext writes numbers back.
 * WerkzeugtypEintragen builds a new row from a type. WerkzeugMasseAbleiten computes L1 and d2 from
 * the diameter and the factors. WerkzeugzelleAendern checks an edit and keeps the derived cells
 * and the factors consistent in both directions.
 */
#include "Werkzeugkatalog.h"

#include <cmath>

#include "Eingabefelder.h"

namespace tessaro {

namespace {
// The position in this array gives the type number 1 to 13.
const Werkzeugtyp Typen[WerkzeugTypAnzahl] = {
    {"Spitzsenker", 12, 1.3, 0.6},       {"Bohrer", 2, 4.0, 1.0},
    {"Schaftfräser", 8, 2.5, 0.9},       {"Planfräser", 12, 0.3, 0.5},
    {"Kugelfräser", 8, 1.0, 0.707},      {"Torusfräser", 12, 0.9, 0.9},
    {"Gewindebohrer", 1, 0.6, 0.65},     {"Reibahle", 11, 0.8, 0.85},
    {"Scheibenfräser", 8, 0.2, 0.4},     {"Schwalbenschwanz", 12, 0.693, 0.4},
    {"Fräser abgerundet", 10, 1.5, 0.8}, {"Fingerfräser", 8, 6.5, 1.2},
    {"Gewindefräser", 3, 0.4, 0.375},
};

double Wert(const std::string& zelle) {
  return FeldZahl(zelle).value_or(0.0);
}
}  // namespace

const Werkzeugtyp* WerkzeugtypNr(int typ) {
  return typ >= 1 && typ <= WerkzeugTypAnzahl ? &Typen[typ - 1] : nullptr;
}

void WerkzeugMasseAbleiten(Werkzeugzeile& z) {
  const double d = Wert(z[SpDurchmesser]);
  // L1 is the factor times the radius (×50/100), rounded to hundredths. Example: Bohrer at 8,5
  // gives 4 × 8.5 × 50 = 1700, so L1 is 17 and d2 is 8,5.
  z[SpL1] = Zahltext(std::nearbyint(Wert(z[SpL1Faktor]) * d * 50) / 100);
  z[SpD2] = Zahltext(std::nearbyint(Wert(z[SpD2Faktor]) * d * 100) / 100);
}

void WerkzeugtypEintragen(Werkzeugzeile& z, int nummer, int typ) {
  const Werkzeugtyp* t = WerkzeugtypNr(typ);
  // The whole row is cleared first, so an unknown type leaves only the number.
  z = {};
  z[SpNummer] = std::to_string(nummer);
  if (!t) return;
  z[SpTyp] = std::to_string(typ);
  z[SpL1Faktor] = Zahltext(t->l1Faktor);
  z[SpD2Faktor] = Zahltext(t->d2Faktor);
  z[SpBezeichnung] = t->name;
  z[SpDurchmesser] = "8,5";
  z[SpZaehne] = std::to_string(t->zaehne);
  WerkzeugMasseAbleiten(z);
}

std::string WerkzeugzelleAendern(Werkzeugzeile& z, int spalte, const std::string& text) {
  double v = 0;
  switch (spalte) {
    case SpDurchmesser:
    case SpL1:
    case SpD2: {
      const std::string m = FeldPruefen(text, Koordinate, v);
      if (!m.empty()) return m;
      v = std::fabs(v);
      const double d = spalte == SpDurchmesser ? v : Wert(z[SpDurchmesser]);
      // The factor is divided by the diameter, so a zero diameter refuses L1 and d2.
      if (spalte != SpDurchmesser && d == 0) return "Zuerst den Durchmesser d eintragen!";
      // A trailing comma survives reformatting so the person can go on typing decimals.
      const bool komma = !text.empty() && text.back() == ',';
      z[spalte] = Zahltext(v) + (komma ? "," : "");
      if (spalte == SpDurchmesser)
        WerkzeugMasseAbleiten(z);
      else if (spalte == SpL1)
        z[SpL1Faktor] = Zahltext(v * 2 / d);
      else
        z[SpD2Faktor] = Zahltext(v / d);
      return {};
    }
    case SpZaehne:
    case SpLaenge:
    case SpVR:
    case SpVL:
      // A blank cell is stored without any check.
      if (text.find_first_not_of(' ') != std::string::npos) {
        const std::string m = FeldPruefen(text, spalte == SpZaehne ? Zaehnezahl : Koordinate, v);
        if (!m.empty()) return m;
      }
      // The text is stored as typed, not reformatted.
      z[spalte] = text;
      return {};
    case SpBezeichnung:
      z[spalte] = text;
      return {};
    default:
      return "Diese Spalte wird nicht von Hand bearbeitet.";
  }
}

}  // namespace tessaro
