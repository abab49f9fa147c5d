#pragma once
// The elements one block of a small program sends to the simulation, as short
// texts: "G1 0 0 -10" (motion in workpiece coordinates), "G3 20 0 2 @0 0"
// (arc with centre), "G4 0.0166667" (dwell, minutes), "F100", "G79", "G7".

#include <string>
#include <vector>

#include "support/Pipeline.h"

namespace tessaro::test {

// Motions, dwells, feeds and call markers of the elements located at `zeile`
// (1-based; 0 for every line).
std::vector<std::string> Folge(const Elementfolge& f, int zeile);

// The whole run with a tap as T5 and a reamer as T6; `zeile` as above. The
// run must end without a message.
std::vector<std::string> Folge(const std::vector<std::string>& programm, int zeile,
                               bool streng = true);

// The same with a cutter of diameter `d` as T1 and the outcome of the run
// ("ok" or the message, as Lauf::Ergebnis) in front.
std::vector<std::string> Fraeserfolge(const std::vector<std::string>& programm, int zeile,
                                      const char* d);

}  // namespace tessaro::test
