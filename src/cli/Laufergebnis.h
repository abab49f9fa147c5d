#pragma once
// The outcome of a headless check or run as the GUI would show it: the kind,
// the message and where it is located.

#include <optional>
#include <string>

#include "controller/simulation/Werkstueck.h"

namespace tessaro {

class Programmquelle;
class Steuerung;

struct Ergebnis {
  std::string art;  // ok, warning, error (the class report adds collision)
  std::string meldung;
  std::string datei;  // the file of the location, empty without one
  int zeile = 0;      // 1-based
  std::string quelltext;
  std::optional<double> zeit;          // machining time in minutes (simulate)
  std::string zeittext;                // as the time display shows it
  std::optional<Teilvolumen> volumen;  // simulate --json, once a blank was built
};

enum class Laufart { Pruefung, Elemente, Simulation };

// What the port saw after the check or run; nullopt when it never started.
std::optional<Ergebnis> ErgebnisLesen(const Programmquelle& q, Laufart art, bool gelaufen);

// The fields of the JSON result object, without its braces.
std::string ErgebnisJsonFelder(const Ergebnis& e);
// The plain lines as the GUI words them: the message (with `FILE:LINE: ` and
// the program line when it has a place), then the machining time of a run.
std::string ErgebnisKlartext(const Ergebnis& e);

// The machining time of the run just made, as number and as the status shows it.
void ZeitEintragen(Steuerung& st, Ergebnis& e);

// The outcome of the check or run just made as tessaro5-cli reports it, a
// simulation's with its machining time and, when asked, the volumes of the
// part (they cost a pass over the workpiece); nullopt when it never started.
std::optional<Ergebnis> LaufErgebnis(Steuerung& st, const Programmquelle& q, Laufart art,
                                     bool gelaufen, bool mitVolumen);

}  // namespace tessaro
