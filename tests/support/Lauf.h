#pragma once
// Runs small NC programs through the controller with a headless port.

#include <memory>
#include <string>
#include <vector>

#include "cli/Programmquelle.h"
#include "controller/Steuerung.h"

namespace tessaro::test {

struct Unterprogramm {
  std::string nummer;
  std::vector<std::string> zeilen;
};

// A controller with its own port; the main program is tab 0.
class Lauf {
 public:
  explicit Lauf(std::vector<std::string> haupt, std::vector<Unterprogramm> ups = {},
                bool streng = true);

  // The syntax check as the user starts it; the port records what was shown.
  void Pruefen();
  // Every element that reaches contour completion, in order, until the end or an error;
  // a simulation run leaves the simulation phase again at its end.
  std::vector<TBahnElement> Elemente(bool simulation = false);

  // The outcome in one line: "ok", "warning: <text> @<line>" or "error: <text> @<line>",
  // lines 1-based; catalogue line breaks shown as '|'.
  std::string Ergebnis() const;

  Programmquelle quelle;
  std::unique_ptr<Steuerung> st;
};

// A catalogue text with its line breaks shown as '|', as Ergebnis shows them.
std::string K(int n);

// The outcome of checking a main program (strict PAL unless told otherwise).
std::string Pruefe(std::vector<std::string> haupt, bool streng = true);

}  // namespace tessaro::test
