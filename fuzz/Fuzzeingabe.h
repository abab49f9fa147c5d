#pragma once
// Turns a fuzzer's bytes into open programs, as the command line would load
// them from files: the main program first, then subprograms, separated by NUL
// bytes, each in the program-file format with its own setup block.

#include <string_view>

#include "cli/Programmquelle.h"
#include "controller/Steuerung.h"

namespace tessaro::fuzz {

// Most programs a teacher's run may open at once.
inline constexpr int MaxProgramme = 10;

// The one controller of the process with the programs of the input open, the
// setup at the dialogs' defaults and the reports, parameters and last run
// forgotten: building a controller costs more than most runs. The run applies
// the main program's setup block as it starts. An odd first byte switches
// strict PAL off.
Steuerung& LaufAus(std::string_view bytes);

// The same controller with one program "M30" open, for the parts that need no run.
Steuerung& Einzeln();

}  // namespace tessaro::fuzz
