// Tapping (G84) and reaming (G85) at the call point.

#include "Zyklen.h"
#include "Zyklusrahmen.h"
#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"
#include "controller/simulation/Werkzeugtabelle.h"

namespace tessaro {

Zyklusablauf Zyklen::Gewindebohren() {
  Bahn& b = st_.bahn;
  Zyklusleser p(st_, ZyklusText);
  Zyklusrahmen r(st_, ZyklusNummer);
  const bool reiben = r.G == 85;
  r.Lesen(p, false);
  // The tool is known only while the simulation executes the tool calls.
  if (st_.pruefung.SimPhase) {
    const std::string& typ = WerkzeugTypName(st_.technologie.werkzeug.WkzTypIndex);
    if (!reiben && typ != "Gewindebohrer") AnDefinitionMelden(Katalog(113));
    if (reiben && typ != "Reibahle") AnDefinitionMelden(Katalog(114));
  }
  double f = 0.0;
  p.Betrag("F", f);
  double raus = f;  // feed out of the hole
  if (reiben) p.Vorgabe("E", raus, f);
  if (!p.Da("M")) AnDefinitionMelden("\"M" + Katalog(61));
  if (!r.Fehler() && r.zT <= r.zB) AnDefinitionMelden(Katalog(112));
  if (r.Fehler()) co_return;
  r.Abschliessen();
  if (r.Fehler()) co_return;

  // The tap follows its pitch: feed per minute is speed times pitch.
  const double hinein = reiben ? f : b.Drehzahl * f;
  if (!reiben) raus = hinein;
  r.Achsen(AchsenBohren);
  zyklus::Vorschubwert(b, hinein);
  r.Vorschub(r.zB, false);
  r.Achsen(AchsenHeben);
  if (reiben) zyklus::Vorschubwert(b, raus);
  r.Vorschub(r.Z0, false);
  zyklus::Vorschubwert(b, b.Vorschub);
  if (!RueckzugAufStart) r.Eilgang(r.W);
  r.Achsen(0);
}

}  // namespace tessaro
