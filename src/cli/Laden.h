#pragma once
// Program files for headless runs: loading them and finding subprograms by number.

#include <optional>
#include <string>
#include <vector>

#include "Programmquelle.h"

namespace tessaro {

// Loads a program file; false with a German reason when it cannot be read.
bool ProgrammLaden(const std::string& pfad, bool hauptprogramm, OffenesProgramm& p,
                   std::string& fehler);

// The program in the bytes of a file named `pfad`: setup block, lines, subprogram number.
OffenesProgramm ProgrammAusBytes(const std::string& pfad, const std::string& bytes,
                                 bool hauptprogramm);

// The first .NC6 file of the folder (by name) whose setup block carries the number.
std::optional<OffenesProgramm> UnterprogrammImOrdner(const std::string& ordner,
                                                     const std::string& nummer);

// The main program (first) and the subprograms given; a subprogram number not
// among them is searched in the main program's folder when called. False with
// the reason for the first file that cannot be read.
bool ProgrammeLaden(const std::vector<std::string>& dateien, Programmquelle& q,
                    std::string& fehler);

}  // namespace tessaro
