#include "Elementlauf.h"

namespace tessaro {

namespace {
// The start of a run as the simulation command makes it; false when refused.
bool Beginnen(Steuerung& st, std::int64_t satzGrenze) {
  if (!st.pruefung.SimulationBeginnen()) return false;
  st.bahn.SatzGrenze = satzGrenze;
  return true;
}
}  // namespace

bool ElementeLaufen(Steuerung& st, std::int64_t satzGrenze,
                    const std::function<void(const TMaschinenElement&)>& jedes) {
  if (!Beginnen(st, satzGrenze)) return false;
  Simulationslauf& s = st.simulation;
  s.OhneWerkstueck = true;
  s.beiElement = jedes;
  s.StarteSimulation();
  s.beiElement = nullptr;
  s.OhneWerkstueck = false;
  st.bahn.SatzGrenze = 0;
  return true;
}

bool SimulationVorbereiten(Steuerung& st, std::int64_t satzGrenze, bool& ohneRohteil) {
  ohneRohteil = false;
  if (!Beginnen(st, satzGrenze)) return false;
  if (!st.werkstueck.BaueWerkstueck()) {
    ohneRohteil = true;
    st.pruefung.PHASESimulation_Aus();
    st.bahn.SatzGrenze = 0;
    return false;
  }
  return true;
}

void SimulationLaufen(Steuerung& st) {
  st.simulation.StarteSimulation();
  st.bahn.SatzGrenze = 0;
}

bool Simulieren(Steuerung& st, std::int64_t satzGrenze, bool& ohneRohteil) {
  if (!SimulationVorbereiten(st, satzGrenze, ohneRohteil)) return false;
  SimulationLaufen(st);
  return true;
}

}  // namespace tessaro
