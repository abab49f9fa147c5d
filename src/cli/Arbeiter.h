#pragma once
// Jobs run side by side in child processes of their own, each with a limit on
// wall time, CPU time and address space, so that one endless or huge job ends
// alone and the others go on.

#include <cstdint>
#include <functional>
#include <string>

namespace tessaro {

struct Arbeitsgrenzen {
  double sekunden = 60;                          // wall time per job
  std::uint64_t bytes = std::uint64_t{2} << 30;  // address space per job
};

// VomSystemBeendet: killed from outside before its time was up, as the
// system's out-of-memory killer does.
enum class Auftragsende { Fertig, Zeitlimit, Speicherlimit, VomSystemBeendet, Absturz };

struct Auftragsergebnis {
  Auftragsende ende = Auftragsende::Absturz;
  std::string daten;  // what the job returned, when it ended normally
};

// Runs arbeit(0) .. arbeit(anzahl - 1), at most `gleichzeitig` at a time, each
// in a forked child; what a job returns travels back through a pipe. `fertig`
// sees every result in the parent, in the order the jobs end.
void AuftraegeAusfuehren(int anzahl, int gleichzeitig, const Arbeitsgrenzen& grenzen,
                         const std::function<std::string(int)>& arbeit,
                         const std::function<void(int, const Auftragsergebnis&)>& fertig);

// The cores of the machine that are online, at least 1.
int Kerne();

}  // namespace tessaro
