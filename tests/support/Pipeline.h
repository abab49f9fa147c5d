#pragma once
// Runs a small program as a simulation to Simulationsschlange and keeps
// every element that arrives there.

#include <functional>
#include <string>
#include <vector>

#include "support/Lauf.h"

namespace tessaro::test {

struct Elementfolge {
  std::vector<TMaschinenElement> elemente;
  // "ok", or as Lauf::Ergebnis: "error: <text> @<line>", "warning: <text> @<line>".
  std::string ergebnis;

  // The motions only (G0 to G3 and the internal steps), in order.
  std::vector<TMaschinenElement> Bewegungen() const;
  const TMaschinenElement& LetzteBewegung() const;
  // Every coordinate of every element, machine and workpiece, is a finite number.
  bool AllesEndlich() const;
};

// `beiJedem` sees each element as it arrives, with the controller's state of that moment.
Elementfolge Simuliere(Lauf& l, const std::function<void(const TMaschinenElement&)>& beiJedem = {});
Elementfolge Simuliere(std::vector<std::string> programm);

// A row of the tool table: number, diameter d, radius wear VR, length wear VL.
void SetzeWerkzeug(Lauf& l, int nr, const char* d, const char* vr, const char* vl);

// Rows of the zero-point table: cells X, Y, Z, A, B, C of G54 (row 1) to G57 (row 4).
void SetzeNullpunkt(Lauf& l, int zeile, const std::vector<std::string>& werte);

}  // namespace tessaro::test
