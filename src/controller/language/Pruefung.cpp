/*
 * Guards the start of a run and drives the syntax check and the loop guard for jumps, all through
 * the shared controller st_. StartPruefen must succeed before a simulation or a check begins: it
 * refuses when no program is open, a simulation runs or the active tab is no main program, then
 * resets the bottom frame and syncs the setup block. SimPhase tells a simulation from a check, and
 * SprungZaehler counts jumps outside the simulation so that an endless loop can be noticed.
 */
#include "Pruefung.h"

#include "FehlerKatalog.h"
#include "controller/Steuerung.h"
#include "controller/UIMeldung.h"
#include "files/Einrichtblock.h"

namespace tessaro {

bool Pruefung::StartPruefen() {
  Bedienung& ui = st_.ui;
  if (ui.ProgrammAnzahl() == 0 || SimPhase) {
    ui.Piep();
    return false;
  }
  SprungZaehler = 0;
  const int p = ui.AktiverTab();
  if (!ui.IstHauptprogramm(p)) {
    ui.Nachricht(UIMeldung(20));
    ui.Piep();
    return false;
  }
  st_.speicher.GrundrahmenOben();
  TAufrufRahmen& g = st_.speicher.Grundrahmen();
  g.Wiederholungen = 0;
  g.Programm = p;
  std::vector<std::string> block = ui.Einrichtblock(p);
  // Without a setup block, one is written from the current setup; otherwise its values are taken
  // over, and when that returns false the block is set on the program again.
  if (block.empty())
    ui.SetzeEinrichtblock(p, EinrichtblockSchreiben(st_.einrichtung));
  else if (!EinrichtblockUebernehmen(block, st_.einrichtung))
    ui.SetzeEinrichtblock(p, block);
  st_.DialektAnwenden();
  return true;
}

void Pruefung::PHASESimulation_Ein() {
  if (SimPhase) {
    st_.ui.Piep();
    return;
  }
  SimPhase = true;
  st_.LaufStart();
  st_.bahn.SchlangenLeeren();
  // Only entering the simulation clears every parameter; leaving it keeps their values.
  st_.parameter.Loeschen();
}

void Pruefung::PHASESimulation_Aus() {
  SimPhase = false;
  st_.LaufStart();
  st_.bahn.SchlangenLeeren();
}

bool Pruefung::SimulationBeginnen() {
  st_.meldungen.SetzeLaufOrt(st_.ui.AktiverTab(), 0);
  st_.meldungen.FehlerZuruecksetzen();
  if (!StartPruefen()) return false;
  PHASESimulation_Ein();
  return true;
}

void Pruefung::SyntaxPruefen() {
  st_.meldungen.FehlerZuruecksetzen();
  st_.LaufStart();
  st_.bahn.SchlangenLeeren();
  // Stops at the first block error or when no element is left.
  while (!st_.meldungen.SatzFehlerGesetzt() && st_.bahn.NaechstesElement()) {
    // Nothing downstream runs during a check: drop what reached contour completion.
    st_.bahn.Konturschlange.Leeren();
  }
}

void Pruefung::SpeedBtn_SyntaxPrClick() {
  if (!StartPruefen()) {
    st_.ui.Piep();
    return;
  }
  SyntaxPruefen();
  if (st_.meldungen.SatzFehlerGesetzt())
    st_.meldungen.ZeigeSatzFehler();
  else if (st_.meldungen.HinweisGesetzt())
    st_.meldungen.ZeigeLaufFehler();
  else
    st_.ui.Ergebnisdialog("Ergebnis der Syntaxprüfung:", "\r\nKeine Syntaxfehler festgestellt! ");
}

void Pruefung::SprungPruefen() {
  if (SimPhase) return;
  // Counts only outside the simulation phase: up to 1000 jumps pass silently, and the 1001st asks
  // the user.
  if (++SprungZaehler <= 1000) return;
  const Antwort a = st_.ui.Frage(FrageArt::Endlosschleife, UIMeldung(29), UIMeldung(28),
                                 {{UIMeldung(9), Antwort::Nein},
                                  {UIMeldung(18), Antwort::Ja},
                                  {UIMeldung(11), Antwort::Abbrechen}});
  // No or Cancel restart the count at 0, so the next question comes after 1001 more jumps; Yes
  // reports catalogue message 53; Yes and a closed dialog set 3, so the next question comes at the
  // 998th jump from here.
  switch (a) {
    case Antwort::Nein:
    case Antwort::Abbrechen: SprungZaehler = 0; break;
    case Antwort::Ja:
      st_.meldungen.MeldeFehler(Katalog(53));
      SprungZaehler = 3;
      break;
    case Antwort::Geschlossen: SprungZaehler = 3; break;
  }
}

}  // namespace tessaro
