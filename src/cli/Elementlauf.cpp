/*
 * Drives the shared simulation of a Steuerung without a window. Each entry point first asks the
 * check to begin a simulation and then sets the block limit. After the run the limit goes back to
 * 0, so later runs start without it. ElementeLaufen swaps in the element callback and the
 * no-workpiece flag only for the length of one run.
 */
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
  // Both are reset after the run, so a later full simulation builds the workpiece and calls no
  // stale callback.
  s.beiElement = nullptr;
  s.OhneWerkstueck = false;
  st.bahn.SatzGrenze = 0;
  return true;
}

bool SimulationVorbereiten(Steuerung& st, std::int64_t satzGrenze,
                           const std::optional<Fensterlayout>& layout) {
  if (!Beginnen(st, satzGrenze)) return false;
  // Only now is the setup of the program loaded.
  st.werkstueck.SetzeFenster(layout ? *layout : LayoutFuer(st.einrichtung.SimFenster));
  if (!st.werkstueck.BaueWerkstueck()) {
    // When the blank fails, the simulation phase is ended again before the message is shown and
    // the limit is cleared.
    st.pruefung.PHASESimulation_Aus();
    st.meldungen.ZeigeLaufFehler();
    st.bahn.SatzGrenze = 0;
    return false;
  }
  return true;
}

void SimulationLaufen(Steuerung& st) {
  st.simulation.StarteSimulation();
  st.bahn.SatzGrenze = 0;
}

bool Simulieren(Steuerung& st, std::int64_t satzGrenze,
                const std::optional<Fensterlayout>& layout) {
  if (!SimulationVorbereiten(st, satzGrenze, layout)) return false;
  SimulationLaufen(st);
  return true;
}

std::optional<Fensterlayout> GewaehltesLayout(std::optional<Fenstergroesse> groesse) {
  // No size gives no layout, and SimulationVorbereiten then takes the layout of the setup's window
  // size.
  return groesse ? std::optional(LayoutFuer(*groesse)) : std::nullopt;
}

bool Simulieren(Steuerung& st, std::int64_t satzGrenze, std::optional<Fenstergroesse> groesse) {
  return Simulieren(st, satzGrenze, GewaehltesLayout(groesse));
}

}  // namespace tessaro
