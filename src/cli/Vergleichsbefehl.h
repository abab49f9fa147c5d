#pragma once
// tessaro5-cli compare: the learner's program against the sample solution.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Bildausgabe.h"
#include "controller/simulation/Fenstergroessen.h"

namespace tessaro {

struct Vergleichsauftrag {
  std::string muster;                // REFERENCE.NC5
  std::vector<std::string> dateien;  // PROGRAM.NC5 and the subprograms named
  bool json = false;
  bool nichtStreng = false;
  std::int64_t satzGrenze = 0;
  std::optional<Fenstergroesse> groesse;  // without: the sample's setup block decides
  double toleranzMm = 0;
  Bildwunsch bild;
};

// Runs both programs, prints the outcome and returns the exit code.
int VergleichAusfuehren(const Vergleichsauftrag& a);

}  // namespace tessaro
