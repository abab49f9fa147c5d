#pragma once
// One program simulated headless to its finished part, with its controller
// and port kept for what comes after the run: pictures and comparisons.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Laufergebnis.h"
#include "Programmquelle.h"
#include "controller/Steuerung.h"

namespace tessaro {

struct Teillauf {
  std::unique_ptr<Programmquelle> quelle = std::make_unique<Programmquelle>();
  std::unique_ptr<Steuerung> st;
  // The outcome as `simulate` reports it, with the machining time; nullopt
  // until the run has been made, or when it could not start.
  std::optional<Ergebnis> ergebnis;

  // The run ended with an error, a collision or not at all.
  bool Fehlgeschlagen() const { return !ergebnis || ergebnis->art == "error"; }
};

// Loads the main program (first) and the subprograms given; false with the
// reason for the first file that cannot be read.
bool TeilLaden(const std::vector<std::string>& dateien, bool nichtStreng, Teillauf& t,
               std::string& fehler);

// The setup the run takes from the main program's setup block.
Einrichtung TeilEinrichtung(const Teillauf& t);

// The whole simulation at the drawing area of `layout`.
void TeilSimulieren(Teillauf& t, const Fensterlayout& layout, std::int64_t satzGrenze);

}  // namespace tessaro
