// Opening, saving, closing and leaving: the file flows with their questions.

#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

#include "Dialoge.h"
#include "PnlUProg.h"
#include "Tessaro1.h"
#include "controller/UIMeldung.h"
#include "controller/language/FehlerKatalog.h"
#include "files/Dateizugriff.h"
#include "files/Einrichtblock.h"
#include "files/Programmdatei.h"
#include "myObjecte.h"

namespace tessaro {

namespace {

// Looks up message number n with UIMeldung and converts the text to a QString for the Qt dialogs.
QString UI(int n) {
  return QString::fromStdString(UIMeldung(n));
}

// Builds one button for dialoge_.Frage: the button shows the text of message ui, and the question
// returns antwort when it is pressed.
Knopf K(int ui, Antwort antwort) {
  return {UIMeldung(ui), antwort};
}

// Gives the absolute folder with a trailing separator in native form, so that DateiPfad +
// DateiName rebuilds the full path. For example, "/home/a/b.nc" gives "/home/a/" on Unix.
QString Ordner(const QFileInfo& f) {
  return QDir::toNativeSeparators(f.absolutePath() + "/");
}

}  // namespace

// Compares canonical paths, so two spellings of the same file, such as a relative path and an
// absolute one, count as the same file. Tabs without a file name (new programs that were never
// saved) are skipped.
bool TTessaro_Main::IstGeoeffnet(const QString& pfad) const {
  const QString gesucht = QFileInfo(pfad).canonicalFilePath();
  for (int i = 0; i < TabAnzahl(); ++i) {
    const TmyTabSheet* t = Tab(i);
    if (!t->DateiName.isEmpty() &&
        QFileInfo(t->DateiPfad + t->DateiName).canonicalFilePath() == gesucht)
      return true;
  }
  return false;
}

// With an empty name, the person picks the file in a dialog; slot is the 1-based entry of the
// recent-files menu when the file comes from there. The function returns true only when a tab was
// created and filled.
bool TTessaro_Main::ProgrammOeffnen(bool hauptprogramm, const QString& name, int slot) {
  QString pfad = name;
  if (pfad.isEmpty()) {
    // The tab limit is checked before the dialog, so nobody picks a file that could not get a tab.
    // A named path is checked by TabAnlegen instead.
    if (TabAnzahl() >= MaxProgramme) return false;
    pfad = dialoge_.DateiOeffnen("Vorhandene Datei öffnen:", UI(hauptprogramm ? 6 : 7), progDir_);
    if (pfad.isEmpty()) return false;
  }
  // A file that is already open is refused with a beep and a message, and it is not read a second
  // time.
  if (IstGeoeffnet(pfad)) {
    dialoge_.Piep();
    dialoge_.Meldung(Dialogart::Schlicht, windowTitle(), QString::fromStdString(Katalog(155)));
    return false;
  }
  std::string bytes, fehler;
  if (!DateiLesen(pfad.toStdString(), bytes, fehler)) {
    dialoge_.Piep();
    dialoge_.Meldung(Dialogart::Schlicht, windowTitle(),
                     UI(5) + "\n\n" + QString::fromStdString(fehler));
    // A file that is there but cannot be read now (too large, no rights) may
    // well be wanted again; only a file that is gone leaves the list.
    if (slot > 0 && !QFileInfo::exists(pfad)) {
      // Removing the entry and rebuilding the menu makes the dead entry disappear at once.
      einst_.LetzteDateiEntfernen(slot);
      LetzteDateienMenue();
    }
    return false;
  }
  // TabAnlegen returns null when the limit is reached; the bytes already read are then dropped.
  TmyTabSheet* tab = TabAnlegen(hauptprogramm);
  if (!tab) return false;
  const QFileInfo info(pfad);
  // Only main programs enter the recent-files list when opened, and only once their tab exists.
  if (hauptprogramm) LetzteDateiMerken(info.absoluteFilePath());

  // Once the file is split into program lines and its setup block, the raw text is no longer
  // needed.
  Programmdatei datei = ProgrammdateiZerlegen(bytes);
  bytes.clear();
  tab->ZeilenLaden(datei.programm);
  tab->myMemo = std::move(datei.einrichtblock);
  // Only a main program applies its block to the setup in force. A subprogram keeps its block,
  // whose first line is its number, in myMemo.
  if (hauptprogramm && datei.blockGelesen) EinrichtblockLesen(*tab);

  tab->DateiName = info.fileName();
  tab->DateiPfad = Ordner(info);
  // The next open or save dialog starts in this folder.
  progDir_ = info.absolutePath();
  const int index = seiten_->indexOf(tab);
  if (hauptprogramm) {
    seiten_->setTabText(index, tab->DateiName);
  } else {
    // A subprogram with an empty block gets the number "00" and the tab text "# 00".
    tab->UPNummer = tab->myMemo.empty() ? "00" : QString::fromStdString(tab->myMemo[0]);
    seiten_->setTabText(index, "# " + tab->UPNummer);
  }
  seiten_->setTabToolTip(index, info.absoluteFilePath());
  return true;
}

void TTessaro_Main::DateiAusBefehlszeile(const QString& pfad) {
  // A name ending in ".NC6", in any letter case, opens as a subprogram; any other name opens as a
  // main program.
  ProgrammOeffnen(!pfad.endsWith(".NC6", Qt::CaseInsensitive), pfad);
}

// The extension is forced to match the program type before writing. A main program writes the
// setup now in st_.einrichtung; a subprogram writes one line holding its number. If writing fails,
// a message appears, the function returns false and the tab keeps its old name and changed state.
bool TTessaro_Main::ProgrammSchreiben(int index, const QString& name) {
  TmyTabSheet* tab = Tab(index);
  if (!tab) return false;
  const QString pfad =
      QString::fromStdString(EndungErzwingen(name.toStdString(), tab->IstHauptprogramm));
  const std::vector<std::string> block =
      tab->IstHauptprogramm ? EinrichtblockSchreiben(st_.einrichtung)
                            : std::vector<std::string>{tab->UPNummer.toStdString()};
  std::string fehler;
  if (!DateiSchreiben(pfad.toStdString(), ProgrammdateiZusammensetzen(block, tab->Zeilen()),
                      fehler)) {
    dialoge_.Meldung(Dialogart::Schlicht, windowTitle(), UI(13));
    return false;
  }
  const QFileInfo info(pfad);
  // myMemo now holds exactly what was written, so EinrichtungSichern's comparison finds no change
  // afterwards.
  tab->myMemo = block;
  tab->DateiName = info.fileName();
  tab->DateiPfad = Ordner(info);
  progDir_ = info.absolutePath();
  tab->SetzeVeraendert(false);
  seiten_->setTabText(
      index, tab->IstHauptprogramm ? tab->DateiName : "# " + QString::fromStdString(block[0]));
  seiten_->setTabToolTip(index, info.absoluteFilePath());
  dialoge_.Klang("Sounds\\BummZu.WAV");
  return true;
}

void TTessaro_Main::MenuOeffneHClick() {
  ProgrammOeffnen(true);
}

void TTessaro_Main::MenuOeffneUClick() {
  ProgrammOeffnen(false);
}

void TTessaro_Main::MenuSpeichernClick() {
  TmyTabSheet* tab = Tab(AktiverTab());
  // A new subprogram has nothing to save before its number is given.
  if (!tab || pnlUProg_->WartetAuf(tab)) {
    dialoge_.Piep();
    return;
  }
  // A program without a file name goes through "save as" instead.
  if (tab->DateiName.isEmpty()) {
    MenuSpeichernUnterClick();
    return;
  }
  // ProgrammSchreiben writes st_.einrichtung, which may hold another tab's setup, so this
  // program's own block is applied first.
  if (tab->IstHauptprogramm) EinrichtblockLesen(*tab);
  ProgrammSchreiben(AktiverTab(), tab->DateiPfad + tab->DateiName);
}

// Repeats the file dialog until a path is settled. Cancelling returns false. For an existing file,
// Ja overwrites it and Nein ends without saving; any other answer asks for a path again.
// FormCloseQuery relies on the return value.
bool TTessaro_Main::MenuSpeichernUnterClick() {
  const int index = AktiverTab();
  TmyTabSheet* tab = Tab(index);
  if (!tab) return false;
  if (pnlUProg_->WartetAuf(tab)) {
    dialoge_.Piep();
    return false;
  }
  QString pfad;
  for (;;) {
    pfad = dialoge_.DateiSpeichern(UI(4), UI(tab->IstHauptprogramm ? 14 : 15), progDir_,
                                   tab->DateiName);
    if (pfad.isEmpty()) {
      dialoge_.Klang("Sounds\\Klick.WAV");
      return false;
    }
    // The question concerns the file that will really be written.
    pfad = QString::fromStdString(EndungErzwingen(pfad.toStdString(), tab->IstHauptprogramm));
    if (!QFileInfo::exists(pfad)) break;
    const Antwort a =
        dialoge_.Frage(Dialogart::Warnung, UI(22), UI(23) + pfad + UI(24),
                       {K(18, Antwort::Ja), K(9, Antwort::Nein), K(11, Antwort::Abbrechen)});
    if (a == Antwort::Ja) break;
    if (a == Antwort::Nein) {
      dialoge_.Klang("Sounds\\Hupe1.wav");
      return false;
    }
  }
  // Here subprograms enter the recent-files list too, and the path is recorded before the write.
  LetzteDateiMerken(QFileInfo(pfad).absoluteFilePath());
  // The program keeps its own setup even when another program's is in force.
  if (tab->IstHauptprogramm) EinrichtblockLesen(*tab);
  return ProgrammSchreiben(index, pfad);
}

void TTessaro_Main::MenuSchliessenClick() {
  const int index = AktiverTab();
  TmyTabSheet* tab = Tab(index);
  if (!tab || st_.pruefung.SimPhase) {  // a run reads the programs by their place
    dialoge_.Piep();
    return;
  }
  // An unchanged tab closes without a question. A changed tab closes only on Ja, and its changes
  // are discarded, because nothing is saved here.
  if (tab->Veraendert() && dialoge_.Frage(Dialogart::Warnung, UI(8), UI(12),
                                          {K(9, Antwort::Nein), K(10, Antwort::Ja),
                                           K(11, Antwort::Abbrechen)}) != Antwort::Ja)
    return;
  TabEntfernen(index);
}

// Walks the tabs while closing is still allowed. Each changed tab is shown and asked about: Nein
// drops its changes, and Ja saves it. The first refusal or failed save stops the walk.
bool TTessaro_Main::FormCloseQuery() {
  bool erlaubt = true;
  for (int i = 0; i < TabAnzahl() && erlaubt; ++i) {
    TmyTabSheet* tab = Tab(i);
    if (!tab->Veraendert()) continue;
    dialoge_.Klang("Sounds\\ DingDong1.wav ");
    // Besides showing the tab to the person, this makes tab i the active one, which
    // MenuSpeichernUnterClick works on.
    TabZeigen(i);
    const Antwort a =
        dialoge_.Frage(Dialogart::Warnung, UI(8), UI(16) + seiten_->tabText(i) + UI(17),
                       {K(18, Antwort::Ja), K(9, Antwort::Nein), K(11, Antwort::Abbrechen)});
    if (a == Antwort::Nein) continue;
    // "abbrechen", a closed question, a cancelled or failed save: the window
    // stays, and no later answer can let these changes go unsaved.
    if (a != Antwort::Ja) {
      erlaubt = false;
    } else if (tab->DateiPfad.isEmpty()) {
      erlaubt = MenuSpeichernUnterClick();
    } else {
      if (tab->IstHauptprogramm) EinrichtblockLesen(*tab);
      erlaubt = ProgrammSchreiben(i, tab->DateiPfad + tab->DateiName);
    }
  }
  // The settings are written even when closing is refused.
  EinstellungenSichern();
  return erlaubt;
}

}  // namespace tessaro
