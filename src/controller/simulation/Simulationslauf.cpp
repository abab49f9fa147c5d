/*
 * Runs a program element by element and keeps the run flags that the window's buttons and keys
 * change between elements. StarteSimulation resets state through SimStart, executes until
 * ElementAusfuehren returns false or a run error is set, checks the program's end in Laufende only
 * on a clean run, and always closes with SimEnde. ZeileAnzeigen is where execution blocks, waiting
 * while paused or while single block lacks a release, so the handlers only set flags that this
 * wait reads.
 */
#include "Simulationslauf.h"

#include <cmath>

#include "controller/Steuerung.h"
#include "controller/geometry/Kinematiknamen.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

void Simulationslauf::StarteSimulation() {
  st_.ui.EreignisseVerarbeiten();
  SimStart();
  st_.status.ZeigeTechnik();
  st_.status.ZeigeNullpunktStart();  // reports both: the column starts with the run
  st_.ui.EreignisseVerarbeiten();
  while (ElementAusfuehren() && !st_.meldungen.LaufFehlerGesetzt()) {
  }
  if (!st_.meldungen.LaufFehlerGesetzt()) Laufende();
  SimEnde();
}

void Simulationslauf::SimStart() {
  Aktiv = true;
  Beendet = false;
  ProgEnde = false;
  Pausiert = false;
  M0Stop = false;
  EinzelFreigabe = false;
  AngezeigteZeile = 0;
  letzteArt_ = letzteNummer_ = 0;
  st_.meldungen.FehlerZuruecksetzen();
  st_.technologie.SimStart();
  st_.tempo.SimStart();
  // Without a workpiece no material-removal state is reset.
  if (!OhneWerkstueck) st_.abtrag.SimStart();
  Simulationsstatus& d = st_.status.daten;
  // The status is reset wholesale, then refilled with the single-block choice and the kinematics
  // name.
  d = Simulationsstatus{};
  d.Einzelsatz = Einzelsatz;
  d.Kinematik = KinematikName(st_.einrichtung.kinematik.KinematikIndex);
}

// The program has run to its end: what the last line shows, and a
// compensation left on is a mistake of the program.
void Simulationslauf::Laufende() {
  Statusanzeige& s = st_.status;
  s.ZeigeZeit();
  // A last M element shows itself, e.g. M2; otherwise M30 is shown.
  s.daten.Zeile = letzteArt_ == 'M' ? "M" + std::to_string(letzteNummer_) : "M30";
  st_.technologie.Spindel = 0;
  st_.technologie.Kuehlung = false;
  s.daten.Spindel = 0;
  s.daten.Kuehlung = false;
  // A cutter compensation G41 or G42 still active at the end is reported as a run error.
  if (s.daten.Korrektur == 41 || s.daten.Korrektur == 42)
    st_.meldungen.MeldeLaufFehler("G" + std::to_string(s.daten.Korrektur) + Katalog(76));
}

void Simulationslauf::SimEnde() {
  Meldungen& m = st_.meldungen;
  Statusanzeige& s = st_.status;
  Aktiv = false;
  M0Stop = false;
  Pausiert = false;
  if (!OhneWerkstueck) st_.bilder.NeuzeichnenGanz();
  const bool abbruch = m.LaufFehlerGesetzt();
  // Any run error, including an abort from the buttons, ends as Abbruch, and only then can a
  // collision be reported; the sound plays only for a finished run.
  s.daten.Ende = abbruch ? Simulationsende::Abbruch : Simulationsende::Fertig;
  s.daten.Kollidiert = abbruch && st_.kollision.Kollidiert;
  s.daten.KollisionsPunkt = st_.kollision.KollisionsPunkt;
  Beendet = true;
  s.Melden();
  if (!abbruch) st_.ui.Klang("Sounds\\Ding1.wav");
  m.ZeigeLaufFehler();
  st_.pruefung.PHASESimulation_Aus();
}

bool Simulationslauf::PauseAbwarten() {
  while (Pausiert && !st_.meldungen.LaufFehlerGesetzt()) st_.ui.Warten();
  return !st_.meldungen.LaufFehlerGesetzt();
}

bool Simulationslauf::WartetAufFreigabe() const {
  return Einzelsatz && Aktiv && !EinzelFreigabe && !st_.meldungen.LaufFehlerGesetzt();
}

// A new program line: in single-block mode it waits for its release.
void Simulationslauf::ZeileAnzeigen(const TMaschinenElement& e) {
  Bedienung& ui = st_.ui;
  const bool bekannt = e.Programm >= 0 && e.Programm < ui.ProgrammAnzahl();
  auto zeigen = [&](int zeile) {
    if (bekannt && zeile >= 0 && zeile < ui.ZeilenAnzahl(e.Programm))
      st_.status.daten.Zeile = ui.Zeile(e.Programm, zeile);
  };
  if (AngezeigteZeile == 0) zeigen(0);
  // Further elements of the same line pass without waiting.
  if (e.Zeile == AngezeigteZeile) return;
  while ((Pausiert && !st_.meldungen.LaufFehlerGesetzt()) || WartetAufFreigabe()) ui.Warten();
  // Each release admits exactly one new line.
  EinzelFreigabe = false;
  AngezeigteZeile = e.Zeile;
  zeigen(e.Zeile);
  st_.status.daten.ZeileProgramm = e.Programm;
  st_.status.daten.ZeileNummer = e.Zeile + 1;
}

void Simulationslauf::BitBtn_HaltClick() {
  Pausiert = true;
  st_.status.Melden();
}

void Simulationslauf::BitBtn_weiterClick() {
  Pausiert = false;
  st_.status.Melden();
}

void Simulationslauf::BitBtnM0Click() {
  EinzelFreigabe = false;
  M0Stop = false;
  BitBtn_weiterClick();
}

void Simulationslauf::BitBtnEinzelSClick() { EinzelFreigabe = true; }

void Simulationslauf::EinzelsatzWaehlen(bool einzeln) {
  Einzelsatz = einzeln;
  st_.status.Melden();
}

void Simulationslauf::BitBtnzurueckEditClick() {
  Meldungen& m = st_.meldungen;
  if (Einzelsatz && Aktiv) {
    // Setting the release lets the single-block wait in ZeileAnzeigen end, so the error can stop
    // the run.
    EinzelFreigabe = true;
    m.MeldeLaufFehler(Katalog(7));
  } else if (Aktiv && !m.LaufFehlerGesetzt()) {
    m.MeldeLaufFehler(Katalog(7));
  }
  st_.ui.SimulationsfensterVerbergen();
  Beendet = false;
}

void Simulationslauf::EscTaste() {
  if (!M0Stop) {
    BitBtnzurueckEditClick();
    return;
  }
  // Esc during a programmed stop reports error 145, clears the stop and unpauses.
  st_.meldungen.MeldeLaufFehler(Katalog(145));
  M0Stop = false;
  BitBtn_weiterClick();
}

void Simulationslauf::EnterTaste() {
  // The M0 button holds the focus while a programmed stop waits.
  if (M0Stop) {
    BitBtnM0Click();
  } else if (Beendet) {
    BitBtnzurueckEditClick();
  } else if (Pausiert) {
    BitBtn_weiterClick();
  } else if (Einzelsatz && !EinzelFreigabe) {
    // In single block Enter releases the next line; with nothing to act on it only beeps.
    EinzelFreigabe = true;
  } else {
    st_.ui.Piep();
  }
}

void Simulationslauf::Leertaste() {
  if (Pausiert)
    BitBtn_weiterClick();
  else
    BitBtn_HaltClick();
}

}  // namespace tessaro
