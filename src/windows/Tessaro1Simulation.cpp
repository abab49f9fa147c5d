// Simulation from the main window: F7 starts, continues or stops a run, F8
// shows the last picture, and the line being run is marked in its editor.

#include <Qsci/qsciscintilla.h>

#include <QFileInfo>

#include "Dialoge.h"
#include "Tessaro1.h"
#include "TessaroSim.h"
#include "controller/language/FehlerKatalog.h"
#include "myObjecte.h"

namespace tessaro {

void TTessaro_Main::MenuSimulationClick() {
  if (!st_.pruefung.SimPhase) {
    SimulationStarten();
    return;
  }
  Simulationslauf& lauf = st_.simulation;
  if (lauf.M0Stop)
    lauf.BitBtnM0Click();
  else if (lauf.Einzelsatz)
    lauf.EscTaste();
  else if (!st_.meldungen.LaufFehlerGesetzt())
    st_.meldungen.MeldeLaufFehler(Katalog(7));  // the run stops at its next step
}

void TTessaro_Main::SimulationStarten() {
  if (st_.pruefung.SimPhase) {
    dialoge_.Piep();
    return;
  }
  TmyTabSheet* tab = Tab(AktiverTab());
  if (!tab) {
    dialoge_.Meldung(Dialogart::Schlicht, windowTitle(), "Kein CNC-Programm geöffnet.");
    return;
  }
  if (!st_.pruefung.SimulationBeginnen()) return;
  const QString teil =
      tab->DateiName.isEmpty() ? "Teil" : QFileInfo(tab->DateiName).completeBaseName();
  sim_->TeilnameVorschlagen(tab->DateiPfad + teil + ".stl");
  FarbenAbgleichen();  // the run applied the program's dialect
  tab->WurdeSimuliert = true;
  tab->mySEdit()->setCursorPosition(0, 0);
  if (VoreinstellungVorSimulation()) return;  // its OK goes on below
  SimulationNachVoreinstellung();
}

void TTessaro_Main::SimulationNachVoreinstellung() {
  sim_->GroesseWaehlen(st_.einrichtung.SimFenster);
  st_.werkstueck.SetzeFenster(sim_->Layout());
  if (!st_.werkstueck.BaueWerkstueck()) {
    st_.pruefung.PHASESimulation_Aus();
    st_.meldungen.ZeigeLaufFehler();
    return;
  }
  EditorenSperren(true);
  // An internal fault that escapes the run must not leave the learner's programs locked.
  struct Entsperren {
    TTessaro_Main* fenster;
    ~Entsperren() { fenster->EditorenSperren(false); }
  } entsperren{this};
  sim_->LaufBeginnen();
  st_.simulation.StarteSimulation();
  sim_->LaufBeendet();
}

void TTessaro_Main::EditorenSperren(bool gesperrt) {
  for (int i = 0; i < TabAnzahl(); ++i) Tab(i)->mySEdit()->setReadOnly(gesperrt);
}

void TTessaro_Main::SpeedBtn_SimBildClick() {
  if (st_.pruefung.SimPhase) return;  // the window in front is the run's
  if (sim_->isVisible()) {
    sim_->Verbergen();
    return;
  }
  sim_->show();
  sim_->raise();
  sim_->activateWindow();
}

void TTessaro_Main::LaufzeileZeigen(int programm, int zeile1) {
  TmyTabSheet* tab = Tab(programm);
  if (!tab || zeile1 < 1 || zeile1 > tab->ZeilenAnzahl()) return;
  QsciScintilla* ed = tab->mySEdit();
  const int zeile = zeile1 - 1;
  int von = 0, vonSpalte = 0, bis = 0, bisSpalte = 0;
  ed->getSelection(&von, &vonSpalte, &bis, &bisSpalte);
  if (von == zeile && bis == zeile && bisSpalte > 0) return;
  const int laenge = ed->lineLength(zeile) - (zeile + 1 < ed->lines() ? 1 : 0);
  ed->ensureLineVisible(zeile);
  ed->setSelection(zeile, 0, zeile, laenge);
}

}  // namespace tessaro
