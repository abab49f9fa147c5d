#include "Elementlauf.h"

namespace tessaro {

bool ElementeLaufen(Steuerung& st, std::int64_t satzGrenze,
                    const std::function<void(const TMaschinenElement&)>& jedes) {
  if (!st.pruefung.StartPruefen()) return false;
  Meldungen& m = st.meldungen;
  Bahn& b = st.bahn;
  m.FehlerZuruecksetzen();
  st.pruefung.PHASESimulation_Ein();
  b.SatzGrenze = satzGrenze;
  st.technologie.SimStart();
  for (;;) {
    if (m.SatzFehlerGesetzt()) {
      m.UebernimmSatzFehler();
      break;
    }
    if (m.LaufFehlerGesetzt()) break;
    if (b.Simulationsschlange.Leer() && !st.korrektur.NaechstesMaschinenElement()) {
      if (m.SatzFehlerGesetzt()) m.UebernimmSatzFehler();
      break;
    }
    const TMaschinenElement& e = b.Simulationsschlange.Kopf();
    m.SetzeLaufOrt(e.Programm, e.Zeile);
    jedes(e);
    st.technologie.Ausfuehren(e);
    const bool ende = e.Art == 'M' && (e.Nummer == 2 || e.Nummer == 30);
    b.Simulationsschlange.KopfEntfernen();
    if (ende) break;
  }
  b.SatzGrenze = 0;
  st.pruefung.PHASESimulation_Aus();
  m.ZeigeLaufFehler();
  return true;
}

}  // namespace tessaro
