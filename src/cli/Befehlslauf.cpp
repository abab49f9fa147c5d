/*
 * Dispatches a Laufauftrag on the controller by its Laufart, then turns the outcome into a
 * reported Ergebnis through LaufErgebnis.
 */
#include "Befehlslauf.h"

#include "Programmquelle.h"

namespace tessaro {

bool SimulationAufbauen(Steuerung& st, const Laufauftrag& a) {
  // Set before SimulationVorbereiten builds anything, so strictness holds from the start.
  st.StrengPALAus = a.nichtStreng;
  return SimulationVorbereiten(st, a.satzGrenze, GewaehltesLayout(a.groesse));
}

std::optional<Ergebnis> BefehlAusfuehren(
    Steuerung& st, const Programmquelle& q, const Laufauftrag& a,
    const std::function<void(const TMaschinenElement&)>& jedes) {
  st.StrengPALAus = a.nichtStreng;
  // The check always counts as run; only the element and simulation branches can set false.
  bool gelaufen = true;
  switch (a.art) {
    case Laufart::Pruefung:
      st.pruefung.SpeedBtn_SyntaxPrClick();
      break;
    case Laufart::Elemente:
      gelaufen = ElementeLaufen(st, a.satzGrenze, jedes);
      break;
    case Laufart::Simulation:
      gelaufen = SimulationAufbauen(st, a);
      if (gelaufen) SimulationLaufen(st);
      break;
  }
  return LaufErgebnis(st, q, a.art, gelaufen, a.mitVolumen);
}

}  // namespace tessaro
