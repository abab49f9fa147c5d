// The setup dialogs from the main window: zero-point table, workpiece and
// tools, extras. They show the setup of the active main program and write it
// back into its block on OK.

#include <QAction>
#include <QTabWidget>

#include "Dialoge.h"
#include "PnlNullpunkte.h"
#include "Tessaro1.h"
#include "Tessaro3.h"
#include "Tessaro4.h"
#include "controller/einrichtung/Extrasvorgaben.h"
#include "controller/language/FehlerKatalog.h"
#include "files/Einrichtblock.h"
#include "myObjecte.h"

namespace tessaro {

void TTessaro_Main::DialogeAnlegen() {
  pnlNullpunkte_ = new TPnlNullpunkte(seiten_, dialoge_);
  frmWk_ = new TFrmWk(st_.einrichtung, dialoge_, this);
  formExtras_ = new TFormExtras(st_.einrichtung, dialoge_, this);
  connect(pnlNullpunkte_, &TPnlNullpunkte::uebernommen, this, [this] {
    st_.einrichtung.NullpunktZellen = pnlNullpunkte_->Inhalt();
    EinrichtungSichern();
  });
  connect(frmWk_, &TFrmWk::uebernommen, this, [this](bool fuerSimulation) {
    EinrichtungSichern();
    if (fuerSimulation) SimulationNachVoreinstellung();
  });
  connect(frmWk_, &TFrmWk::verworfen, this, [this](bool fuerSimulation) {
    if (fuerSimulation && st_.pruefung.SimPhase) st_.pruefung.PHASESimulation_Aus();
  });
  connect(formExtras_, &TFormExtras::uebernommen, this, [this] {
    EinrichtungSichern();
    st_.DialektAnwenden();
    FarbenAbgleichen();
    DialektPruefen();
  });
}

bool TTessaro_Main::EinrichtungLaden() {
  TmyTabSheet* tab = Tab(AktiverTab());
  if (!tab) {
    dialoge_.Meldung(Dialogart::Fehler, windowTitle(), QString::fromStdString(Katalog(101)));
    return false;
  }
  // A subprogram's block holds its number: the dialogs then show the setup in
  // force and leave that block alone.
  if (!tab->IstHauptprogramm) return true;
  if (tab->myMemo.empty())
    tab->myMemo = EinrichtblockSchreiben(st_.einrichtung);
  else
    EinrichtblockLesen(*tab);
  return true;
}

void TTessaro_Main::EinrichtungSichern() {
  TmyTabSheet* tab = Tab(AktiverTab());
  if (!tab || !tab->IstHauptprogramm) return;
  std::vector<std::string> block = EinrichtblockSchreiben(st_.einrichtung);
  if (block == tab->myMemo) return;
  tab->myMemo = std::move(block);
  tab->SetzeVeraendert(true);
}

void TTessaro_Main::DialektPruefen() {
  if (!SymbolIstKommentar(st_.einrichtung.dialekt)) return;
  dialoge_.Meldung(Dialogart::Fehler, windowTitle(), QString::fromStdString(Katalog(135)));
  formExtras_->Zeigen();
}

void TTessaro_Main::SpeedButton_NullpunkteClick() {
  if (EinrichtungLaden()) pnlNullpunkte_->Zeigen(st_.einrichtung.NullpunktZellen);
}

void TTessaro_Main::MenuVoreinstellungClick() {
  if (EinrichtungLaden()) frmWk_->Zeigen(false);
}

void TTessaro_Main::MenuItem_ExtraClick() {
  if (st_.pruefung.SimPhase) {
    dialoge_.Piep();
    return;
  }
  if (TabAnzahl() == 0) {
    dialoge_.Meldung(Dialogart::Schlicht, windowTitle(), "Kein CNC-Programm geöffnet.");
    return;
  }
  // Shown for the active program, so its OK cannot carry another program's setup over.
  if (EinrichtungLaden()) formExtras_->Zeigen();
}

bool TTessaro_Main::VoreinstellungVorSimulation() {
  if (!st_.einrichtung.WkzDlgVorSimulation) return false;
  frmWk_->Zeigen(true);
  return true;
}

}  // namespace tessaro
