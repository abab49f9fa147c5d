#pragma once
// Reading one row of the setup's tool table (text cells, row = tool number) as
// the simulation needs it. Unreadable cells count as 0, never as NaN or infinity.

#include <string>

#include "controller/Einrichtung.h"
#include "controller/einrichtung/Werkzeugkatalog.h"

namespace tessaro {

constexpr int KeinWerkzeugTyp = 255;  // WkzTypIndex of an empty row

struct Werkzeugdaten {
  bool vorhanden = false;  // column 0 holds a number
  int WkzTypIndex = KeinWerkzeugTyp;  // WkzTyp - 1, 0..12, or 255
  double L1Faktor = 0;  // cutting length in tool radii
  double d2Faktor = 0;  // shaft diameter relative to the tool diameter
  double Durchmesser = 0;  // mm
  int Zaehne = 0;
};

// Row `nummer` of the table; rows outside the table read as empty.
Werkzeugdaten LiesWerkzeug(const Einrichtung& einrichtung, int nummer);

// "Spitzsenker" .. "Gewindefräser"; empty outside 0..12.
const std::string& WerkzeugTypName(int typIndex);

}  // namespace tessaro
