#pragma once
// What the blank's form means for the workpiece dialog: the captions of the
// three dimension fields, the limits of a tube's outer contour, the G54 row
// at the centre of a tube's face, and the check of the contour points.

#include <array>
#include <string>
#include <vector>

#include "controller/Einrichtung.h"

namespace tessaro {

inline constexpr int RohFormAnzahl = 4;

// "Quader", "Rohr hoch", "Rohr quer", "Rohr in Y".
const std::string& RohFormName(int form);
// Captions of dimension fields 1 to 3 for the form.
const std::array<std::string, 3>& MassBeschriftungen(int form);

// Length along the tube's axis, outer and inner diameter, from the dimensions.
struct Konturgrenzen {
  double hoehe = 0, durchmesser = 0, bohrung = 0;
};
Konturgrenzen KonturGrenzen(const Rohteil& r);

// A tube whose field giving its outer diameter was changed puts G54 at the
// centre of its top or end face. `geaendert[i]`: dimension field i+1 changed.
void RohrNullpunktSetzen(Einrichtung& e, const std::array<bool, 3>& geaendert);

// The contour rows (title row first) checked and tidied as the points'
// check button does: the outer rows get their heights, each value its
// magnitude. `zeile` and `spalte` name the offending cell.
struct Konturbefund {
  std::string meldung;  // empty when the points are fine
  int zeile = 0, spalte = 0;
  bool bohrungZuGross = false;  // "Innendurchmesser ist zu groß!"
};
Konturbefund AussenkonturPruefen(std::vector<std::array<std::string, 3>>& tabelle,
                                 const Konturgrenzen& g);

}  // namespace tessaro
