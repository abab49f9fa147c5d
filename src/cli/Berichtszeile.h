#pragma once
// One row of the class report: what became of one main program.

#include <optional>
#include <string>
#include <vector>

#include "Laufergebnis.h"
#include "Vergleichsausgabe.h"
#include "controller/simulation/Fenstergroessen.h"

namespace tessaro {

struct Werkzeugeintrag {
  int nummer = 0;
  std::string typ;  // "Schaftfräser" ..., empty for a row without a type
  double durchmesser = 0;
};

struct Berichtszeile {
  std::string programm;                     // the main program, as the report names it
  Ergebnis ergebnis;                        // art: ok, warning, error or collision
  std::vector<Werkzeugeintrag> werkzeuge;   // in the order first used
  std::vector<std::string> unterprogramme;  // the subprogram files the run opened
  std::string bildSchraeg, bildOben;        // relative to the report folder; empty: none
  std::optional<Fenstergroesse> groesse;    // the size it was simulated at; none: not simulated
  // With a sample solution: the comparison, or why there is none (absent when
  // the program did not get as far as a run), and the top view of its picture.
  std::optional<Vergleichsausgang> vergleich;
  std::string bildVergleich;
};

// The small picture that goes with a picture of the row: "…_klein.png".
std::string Vorschaudatei(const std::string& bild);

// A row as bytes for the way from a worker process back, and back again.
std::string ZeileVerpacken(const Berichtszeile& z);
// False when the bytes are not a whole row.
bool ZeileAuspacken(const std::string& bytes, Berichtszeile& z);

}  // namespace tessaro
