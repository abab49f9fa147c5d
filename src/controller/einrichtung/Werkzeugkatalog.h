#pragma once
// The 13 tool types with their default number of teeth and the factors that
// give cutting length and shaft diameter from the diameter, and what an edit
// of a tool-table row derives from them.

#include <string>

#include "controller/Einrichtung.h"

namespace tessaro {

constexpr int WerkzeugTypAnzahl = 13;

struct Werkzeugtyp {
  const char* name;
  int zaehne;
  double l1Faktor;  // cutting length in tool radii
  double d2Faktor;  // shaft diameter in tool diameters
};

// Type 1..13; nullptr for any other number.
const Werkzeugtyp* WerkzeugtypNr(int typ);

// Tool-table columns the dialog edits and derives.
enum WerkzeugSpalte {
  SpNummer = 0,
  SpTyp = 1,
  SpL1Faktor = 2,
  SpD2Faktor = 3,
  SpBezeichnung = 4,
  SpDurchmesser = 5,
  SpLaenge = 6,
  SpVR = 7,
  SpVL = 8,
  SpZaehne = 9,
  SpL1 = 11,
  SpD2 = 12,
};

// L1 and d2 of the row from its diameter and factors.
void WerkzeugMasseAbleiten(Werkzeugzeile& zeile);

// Row `nummer` filled with type `typ` at the diameter 8,5.
void WerkzeugtypEintragen(Werkzeugzeile& zeile, int nummer, int typ);

// A cell typed by the person. Diameter, L1 and d2 keep their magnitude (and a
// trailing comma as typed) and update what derives from them. Empty when the
// row was changed, else the message; the row is then as it was.
std::string WerkzeugzelleAendern(Werkzeugzeile& zeile, int spalte, const std::string& text);

}  // namespace tessaro
