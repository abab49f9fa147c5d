/*
 * Builds the dialogs' default setup: zero-point cells as a 5 by 8 grid with a header row, a tool
 * table of 20 rows with titles in row 0, and a three-row outer contour. Zellwert turns typed cell
 * text into numbers.
 */
#include "Einrichtung.h"

#include <cstdlib>

namespace tessaro {

namespace {

std::array<std::string, NullpunktZellenAnzahl> StandardNullpunkte() {
  std::array<std::string, NullpunktZellenAnzahl> z{};
  const char* kopf[8] = {"", "   X", "   Y", "   Z", "   A", "   B", "   C", " Name:"};
  for (int s = 0; s < 8; ++s) z[s] = kopf[s];
  const char* zeilen[4] = {"  G54", "  G55", "  G56", "  G57"};
  // Column 0 of rows 1 to 4 names G54 to G57; G55 (row 2) also gets X 100, Y 50 and a name.
  for (int r = 0; r < 4; ++r) z[(r + 1) * 8] = zeilen[r];
  z[2 * 8 + 1] = "100";
  z[2 * 8 + 2] = "50";
  z[2 * 8 + 7] = "Schraubstock1";
  return z;
}

std::vector<Werkzeugzeile> StandardWerkzeuge() {
  std::vector<Werkzeugzeile> t(20);
  t[0] = {"Nr.", "", "", "", "   Bezeichnung", " >   d    <", "Lng", " VR", " VL", "Zähne", "", " L1", " d2"};
  t[1] = {"1", "1", "1,3", "0,6", "Spitzsenker", "10,5", "", "", "", "10", "", "6,82", "6,3"};
  t[2] = {"2", "2", "4", "1", "Bohrer   Test", "6", "", "", "", "2", "", "12", "6"};
  t[3] = {"3", "3", "2,5", "0,9", "Schaftfräser", "30", "", "", "", "8", "", "37,5", "27"};
  for (int r = 4; r <= 8; ++r) t[r][0] = std::to_string(r);
  return t;
}

std::vector<std::array<std::string, 3>> StandardAussenkontur() {
  return {{"", "Höhe", "Durchmesser"}, {"1", "", ""}, {"2", "", ""}, {"3", "", ""}};
}

}  // namespace

Einrichtung::Einrichtung()
    : NullpunktZellen(StandardNullpunkte()), Werkzeugtabelle(StandardWerkzeuge()) {
  rohteil.Aussenkontur = StandardAussenkontur();
}

double Zellwert(const std::string& text) {
  std::string s;
  for (char c : text) {
    if (c == ' ') continue;
    s += (c == ',') ? '.' : c;
  }
  if (s.empty()) return 0.0;
  char* ende = nullptr;
  double v = std::strtod(s.c_str(), &ende);
  // Example: " 10,5 " becomes "10.5" and gives 10.5, while "10,5mm" leaves text after the number
  // and gives 0.
  return (ende && *ende == '\0') ? v : 0.0;
}

}  // namespace tessaro
