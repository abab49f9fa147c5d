// The editor tools of the main window: renumbering and formatting, the
// editor font, the search box, and the parameter values after a run.

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QTabWidget>

#include "Dialoge.h"
#include "ParamAnzeige.h"
#include "PnlZeilNumm.h"
#include "SuchBox.h"
#include "Tessaro1.h"
#include "TessaroSim.h"
#include "controller/Zahlentexte.h"
#include "controller/language/FehlerKatalog.h"
#include "controller/language/Parameteranzeige.h"
#include "myObjecte.h"

namespace tessaro {

namespace {

// The notice WerteDa shows while the active tab has not been simulated.
const char* const ErstSimulieren =
    "Erst nach einer Simulation sind die Parameterwerte nicht mehr leer. (Evtl. M0 vor M30 "
    "setzen und dann Simulieren.)";

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

void TTessaro_Main::BearbeitenAnlegen(QWidget* mitte) {
  pnlZeilNumm_ = new TPnlZeilNumm(seiten_);
  // Asked anew on each use, so the box always works on the tab active at that moment, or gets
  // nullptr with no page.
  suchBox_ = new TSuchBox(this, dialoge_, [this]() -> QsciScintilla* {
    TmyTabSheet* t = Tab(AktiverTab());
    return t ? t->mySEdit() : nullptr;
  });
  memoParamList_ = new TMemoParamList(mitte, sim_);
  pnlParam_ = new TPnlParam(this);
  connect(a_.nummerieren, &QAction::triggered, this, &TTessaro_Main::SpeedButton_FormatClick);
  connect(pnlZeilNumm_, &TPnlZeilNumm::ok, this, &TTessaro_Main::BitBtn_ZeilNummClick);
  connect(a_.formatieren, &QAction::triggered, this, &TTessaro_Main::SpeedButton_Format1Click);
  connect(a_.suchen, &QAction::triggered, this, &TTessaro_Main::MenuSuchenClick);
  // F3 goes straight to the box, without the tab check that MenuSuchenClick makes.
  connect(a_.weiterSuchen, &QAction::triggered, suchBox_, &TSuchBox::BitBtnSucheClick);
  connect(a_.paramWert, &QAction::triggered, this, &TTessaro_Main::MenuItemParamClick);
  // Called without an argument, so n is -1 and no line of the list is marked.
  connect(a_.paramListe, &QAction::triggered, this, [this] { MenuItemParamLClick(); });
}

void TTessaro_Main::SpeedButton_FormatClick() {
  if (st_.pruefung.SimPhase) {  // a run reads the program line by line
    dialoge_.Piep();
    return;
  }
  if (!Tab(AktiverTab())) {
    dialoge_.Meldung(Dialogart::Fehler, windowTitle(), Q(Katalog(101)));
    return;
  }
  pnlZeilNumm_->Zeigen();
}

void TTessaro_Main::BitBtn_ZeilNummClick() {
  // The panel's OK is checked again, because the state can differ from when the panel was opened.
  if (st_.pruefung.SimPhase) {
    dialoge_.Piep();
    return;
  }
  TmyTabSheet* tab = Tab(AktiverTab());
  if (!tab) {
    dialoge_.Meldung(Dialogart::Fehler, windowTitle(), Q(Katalog(101)));
    return;
  }
  // The old lines are kept for comparison: an unchanged result leaves the editor and its undo
  // history alone.
  const std::vector<std::string> vorher = tab->Zeilen();
  const FormatErgebnis e = Formatierung(st_).Formatieren(vorher, pnlZeilNumm_->Optionen());
  if (!e.ok) {
    dialoge_.Meldung(Dialogart::Schlicht, windowTitle(), Q(e.meldung));
    // e.zeile counts from 0 and the port wants 1-based lines; a negative value means no line to
    // show.
    if (e.zeile >= 0) port_.FehlerZeileZeigen(AktiverTab(), e.zeile + 1);
    return;
  }
  if (e.zeilen != vorher) {
    QsciScintilla* ed = tab->mySEdit();
    int zeile = 0, spalte = 0;
    // The cursor keeps its line; the column goes to 0 because the rewritten line may be shorter.
    ed->getCursorPosition(&zeile, &spalte);
    QByteArray text;
    for (std::size_t i = 0; i < e.zeilen.size(); ++i) {
      // Lines are joined without a trailing newline: three lines get two '\n'.
      if (i > 0) text += '\n';
      text += QByteArray::fromStdString(e.zeilen[i]);
    }
    // One step of the undo history takes the whole rewrite back.
    ed->beginUndoAction();
    ed->SendScintilla(QsciScintilla::SCI_CLEARALL);
    // SCI_APPENDTEXT takes a byte length, so the QByteArray size is passed; a UTF-8 umlaut counts
    // as two bytes.
    ed->SendScintilla(QsciScintilla::SCI_APPENDTEXT, static_cast<unsigned long>(text.size()),
                      text.constData());
    ed->endUndoAction();
    ed->setCursorPosition(zeile, 0);
  }
  // A successful result can still carry a message, shown after the rewrite.
  if (!e.meldung.empty()) {
    dialoge_.Meldung(Dialogart::Fehler, windowTitle(), Q(e.meldung));
    port_.FehlerZeileZeigen(AktiverTab(), e.zeile + 1);
  }
  tab->mySEdit()->setFocus();
}

void TTessaro_Main::SpeedButton_Format1Click() {
  // The dialog edits a copy; a cancel returns before anything changes. With no tab the chosen font
  // is dropped.
  QFont schrift = editorSchrift_;
  if (!dialoge_.SchriftWaehlen(schrift)) return;
  TmyTabSheet* tab = Tab(AktiverTab());
  if (!tab) {
    dialoge_.Meldung(Dialogart::Fehler, windowTitle(), Q(Katalog(101)));
    return;
  }
  editorSchrift_ = schrift;
  tab->SchriftSetzen(editorSchrift_, schriftfarbe_);
  einst_.Name = schrift.family().toStdString();
  einst_.Size = schrift.pointSize();
  // Bit mask for the settings: bold 1, italic 2, underline 4, strike-out 8, so bold italic gives
  // 3.
  einst_.Style = (schrift.bold() ? 1 : 0) | (schrift.italic() ? 2 : 0) |
                 (schrift.underline() ? 4 : 0) | (schrift.strikeOut() ? 8 : 0);
}

void TTessaro_Main::MenuSuchenClick() {
  if (!Tab(AktiverTab())) {
    dialoge_.Piep();
    dialoge_.Meldung(Dialogart::Schlicht, windowTitle(), "Kein CNC-Programm geöffnet.");
    return;
  }
  suchBox_->Oeffnen();
}

bool TTessaro_Main::WerteDa() {
  // Assumes the active tab exists; each caller checks for it first.
  if (Tab(AktiverTab())->WurdeSimuliert) return true;
  dialoge_.Meldung(Dialogart::Schlicht, windowTitle(), ErstSimulieren);
  return false;
}

void TTessaro_Main::MenuItemParamClick() {
  TmyTabSheet* tab = Tab(AktiverTab());
  if (!tab) return;
  const std::string auswahl = tab->mySEdit()->selectedText().toStdString();
  const char p = st_.dialekt.Parameter();
  const ParameterWahl w = ParameterWaehlen(auswahl, p);
  const QString titel = windowTitle();
  // Selection problems are answered before the simulation check; a faulty parameter is reported
  // only after it.
  switch (w.art) {
    case ParameterWahl::Leer:
      dialoge_.Meldung(Dialogart::Schlicht, titel, "Zuerst Parameter per Doppelklick markieren!");
      return;
    case ParameterWahl::ZuKurz:
      dialoge_.Piep();
      return;
    case ParameterWahl::KeinParameter:
      dialoge_.Meldung(Dialogart::Schlicht, titel, "Kein Parameter markiert.");
      return;
    default:
      break;
  }
  if (!WerteDa()) return;
  if (w.art == ParameterWahl::Fehlerhaft) {
    dialoge_.Meldung(Dialogart::Schlicht, titel, Q(auswahl + " <-- fehlerhaft!"));
    return;
  }
  // A negative number is reported as not defined, the same as an unknown parameter.
  if (w.nummer < 0 || !st_.parameter.Definiert(w.nummer)) {
    dialoge_.Meldung(Dialogart::Schlicht, titel,
                     Q(std::string(1, p) + w.rest + " ist (noch) NICHT definiert!"));
    return;
  }
  pnlParam_->Zeigen(
      w.nummer, Q(std::string(1, p) + w.rest + " = " + Dezimaltext(st_.parameter.Wert(w.nummer))));
}

void TTessaro_Main::MenuItemParamLClick(int n) {
  // Outside a run F5 hides a visible list; during a run it refills it instead.
  if (memoParamList_->isVisible() && !st_.pruefung.SimPhase) {
    memoParamList_->hide();
    return;
  }
  ParamListeFuellen(n);
}

void TTessaro_Main::ParamListeFuellen(int n) {
  if (!Tab(AktiverTab())) {
    dialoge_.Piep();
    return;
  }
  if (!WerteDa()) return;
  const char p = st_.dialekt.Parameter();
  const std::vector<std::string> liste = ParameterListe(st_.parameter, p);
  // With n below 0 no line is marked; otherwise ListenZeile finds the line of parameter n.
  memoParamList_->Fuellen(liste, n < 0 ? -1 : ListenZeile(liste, p, n));
}

void TTessaro_Main::ParameterGeaendert(int n, double wert) {
  // Only what is on screen is refreshed; the value panel follows only the parameter it watches.
  if (memoParamList_->isVisible()) ParamListeFuellen(n);
  if (pnlParam_->isVisible() && pnlParam_->Beobachtet() == n)
    pnlParam_->Aktualisieren(Q(std::string(1, st_.dialekt.Parameter()) + " " + std::to_string(n) +
                               "= " + Dezimaltext(wert)));
}

}  // namespace tessaro
