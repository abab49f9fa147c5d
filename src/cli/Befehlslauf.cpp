#include "Befehlslauf.h"

#include "Programmquelle.h"

namespace tessaro {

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
      st.werkstueck.SetzeFenster(LayoutFuer(a.groesse));
      gelaufen = Simulieren(st, a.satzGrenze, ohneRohteil);
      break;
  }
  return LaufErgebnis(st, q, a.art, gelaufen, ohneRohteil);
}

}  // namespace tessaro
