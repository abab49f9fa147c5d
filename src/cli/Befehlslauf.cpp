#include "Befehlslauf.h"

#include "Programmquelle.h"

namespace tessaro {

bool SimulationAufbauen(Steuerung& st, const Laufauftrag& a, bool& ohneRohteil) {
  st.StrengPALAus = a.nichtStreng;
  st.werkstueck.SetzeFenster(LayoutFuer(a.groesse));
  return SimulationVorbereiten(st, a.satzGrenze, ohneRohteil);
}

std::optional<Ergebnis> BefehlAusfuehren(
    Steuerung& st, const Programmquelle& q, const Laufauftrag& a,
    const std::function<void(const TMaschinenElement&)>& jedes) {
  st.StrengPALAus = a.nichtStreng;
  bool gelaufen = true, ohneRohteil = false;
  switch (a.art) {
    case Laufart::Pruefung:
      st.pruefung.SpeedBtn_SyntaxPrClick();
      break;
    case Laufart::Elemente:
      gelaufen = ElementeLaufen(st, a.satzGrenze, jedes);
      break;
    case Laufart::Simulation:
      gelaufen = SimulationAufbauen(st, a, ohneRohteil);
      if (gelaufen) SimulationLaufen(st);
      break;
  }
  return LaufErgebnis(st, q, a.art, gelaufen, ohneRohteil);
}

}  // namespace tessaro
