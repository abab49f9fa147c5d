#pragma once
// Program files: the setup block between two marker lines, then the program text.

#include <string>
#include <vector>

namespace tessaro {

// The marker line around the setup block ("öØ®" in UTF-8).
inline constexpr const char* DateiMarke = "\xC3\xB6\xC3\x98\xC2\xAE";

struct Programmdatei {
  std::vector<std::string> einrichtblock;
  std::vector<std::string> programm;
  bool blockGelesen = false;  // the second marker was passed
};

// Splits file bytes into lines (CR LF or LF) and distributes them by the marker rule.
Programmdatei ProgrammdateiZerlegen(const std::string& bytes);

// The bytes of a program file: marker, block, marker, program lines, each ended by CR LF.
std::string ProgrammdateiZusammensetzen(const std::vector<std::string>& einrichtblock,
                                        const std::vector<std::string>& programm);

// The name with the extension of its kind: from the first "." of the file name
// four characters go, then ".NC5" or ".NC6" is appended (TEIL.TXT -> TEIL.NC5);
// a name that already ends so in other letters stays (TEIL.nc5).
std::string EndungErzwingen(const std::string& pfad, bool hauptprogramm);

}  // namespace tessaro
