/*
 * Binds the controller to its front end and applies the dialect settings, with an optional
 * override that turns strict PAL off. It also resets every stateful part before a run.
 */
#include "Steuerung.h"

namespace tessaro {

Steuerung::Steuerung(Bedienung& bedienung) : ui(bedienung) {}

void Steuerung::DialektAnwenden() {
  dialekt.Anwenden(einrichtung.dialekt);
  if (StrengPALAus) dialekt.SetzeStreng(false);
}

void Steuerung::LaufStart() {
  // Program memory is reset only when programs are open.
  if (ui.ProgrammAnzahl() > 0) speicher.LaufStart();
  sprungziele.Vergessen();
  interpreter.Zuruecksetzen();
  bahn.Zuruecksetzen();
  zyklen.Zuruecksetzen();
  nullpunkte.Zuruecksetzen();
  schwenken.Zuruecksetzen();
  achsschwenken.Zuruecksetzen();
  korrektur.Zuruecksetzen();
}

}  // namespace tessaro
