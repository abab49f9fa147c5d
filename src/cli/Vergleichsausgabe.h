#pragma once
// What `compare` reports for a learner's program, plain or as JSON; the class
// report's rows carry the same.

#include <optional>
#include <string>

#include "Laufergebnis.h"
#include "controller/vergleich/Teilevergleich.h"

namespace tessaro {

// The comparison with the sample, or why there is none.
struct Vergleichsausgang {
  std::optional<Teilevergleich> vergleich;
  bool rohteilWeichtAb = false;  // else, without a comparison, the learner's run failed
  double toleranzMm = 0;         // in force: whole voxels
  double musterZeit = 0;         // the sample's machining time, minutes
  std::string musterZeittext;    // as the time display shows it
};

// The fields of the JSON object without its braces. `lauf` is the learner's
// outcome: its machining time, or the error that stands instead of a verdict.
std::string VergleichJsonFelder(const Vergleichsausgang& a, const Ergebnis& lauf);
// The plain lines, each ended by a line break.
std::string VergleichKlartext(const Vergleichsausgang& a, const Ergebnis& lauf);
// 0 equal; 1 rework, scrap, or no comparison.
int VergleichExitcode(const Vergleichsausgang& a);

}  // namespace tessaro
