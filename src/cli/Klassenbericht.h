#pragma once
// The class report: every main program of a class checked and simulated in
// worker processes, the results written as one page and as JSON.

#include <optional>
#include <string>
#include <vector>

#include "Arbeiter.h"
#include "Berichtszeile.h"
#include "controller/simulation/Fenstergroessen.h"

namespace tessaro {

struct Berichtsoptionen {
  std::string ordner;  // empty: "bericht" in the class folder
  std::optional<Fenstergroesse> groesse;  // none: the size each program's setup chose
  int jobs = 0;  // 0: one per core
  Arbeitsgrenzen grenzen;
  bool json = false;
  bool nichtStreng = false;
  std::string referenz;              // the sample solution every program is compared with
  std::vector<std::string> angaben;  // folders and files
};

struct Klassenergebnis {
  std::string klasse;  // the name of the class folder
  std::optional<Fenstergroesse> groesse;  // --size; none: each program at its own
  std::string referenz;                   // as given; empty without a comparison
  double toleranzMm = 0;
  std::vector<Berichtszeile> zeilen;
};

// The options after "report"; false with a message when they are unusable.
bool BerichtsoptionenLesen(int argc, char** argv, Berichtsoptionen& o, std::string& fehler);

// Makes the report; the exit code as for the other commands.
int BerichtErstellen(const Berichtsoptionen& o);

}  // namespace tessaro
