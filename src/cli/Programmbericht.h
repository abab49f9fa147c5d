#pragma once
// One main program of the class report: checked and, when the check passes,
// simulated, with its pictures written.

#include <optional>
#include <string>

#include "Berichtszeile.h"
#include "controller/simulation/Fenstergroessen.h"

namespace tessaro {

class Musterloesung;

struct Berichtsauftrag {
  std::string programm;        // the main program, relative to the working folder
  std::string berichtsordner;  // absolute
  std::string bildstamm;       // relative to the report folder, e.g. "bilder/003_GUT"
  std::optional<Fenstergroesse> groesse;  // none: the size the program's setup chose
  bool nichtStreng = false;
  const Musterloesung* muster = nullptr;  // prepared for comparing; none without --reference
};

// The row of the program. Its subprograms come from its own folder. With a
// sample solution, a program that ran to its end is compared with it.
Berichtszeile ProgrammBerichten(const Berichtsauftrag& a);

}  // namespace tessaro
