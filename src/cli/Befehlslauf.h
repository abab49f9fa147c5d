#pragma once
// check, elements and simulate on the open programs, as tessaro5-cli runs
// them; the web edition runs them the same way on the texts it is given.

#include <cstdint>
#include <functional>
#include <optional>

#include "Elementlauf.h"
#include "Laufergebnis.h"
#include "controller/simulation/Fenstergroessen.h"

namespace tessaro {

class Programmquelle;

struct Laufauftrag {
  Laufart art = Laufart::Pruefung;
  bool nichtStreng = false;
  std::int64_t satzGrenze = StandardSatzGrenze;
  std::optional<Fenstergroesse> groesse;  // of the simulation; none: the size the setup chose
  bool mitVolumen = false;                // a simulation's result with the part's volumes
};

// The start of a simulation with the options of the order: the blank is
// built, the run is ready to go (SimulationLaufen). False as SimulationVorbereiten.
bool SimulationAufbauen(Steuerung& st, const Laufauftrag& a);

// Runs the active main program of `q` (the port of `st`); an element run hands
// every element to `jedes`. The outcome as the CLI reports it; nullopt when
// the run never started.
std::optional<Ergebnis> BefehlAusfuehren(
    Steuerung& st, const Programmquelle& q, const Laufauftrag& a,
    const std::function<void(const TMaschinenElement&)>& jedes);

}  // namespace tessaro
