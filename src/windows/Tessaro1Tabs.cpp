// The editor tabs: at most ten, created for new and opened programs.

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QPointer>
#include <QTabWidget>

#include "Dialoge.h"
#include "PnlUProg.h"
#include "Tessaro1.h"
#include "controller/UIMeldung.h"
#include "myObjecte.h"

namespace tessaro {

int TTessaro_Main::TabAnzahl() const {
  return seiten_->count();
}

// qobject_cast yields null for an index out of range, such as -1 from AktiverTab when no tab is
// open, and for a page that is not a TmyTabSheet. Callers check for null.
TmyTabSheet* TTessaro_Main::Tab(int index) const {
  return qobject_cast<TmyTabSheet*>(seiten_->widget(index));
}

int TTessaro_Main::AktiverTab() const {
  return seiten_->currentIndex();
}

// An invalid index leaves the current tab unchanged.
void TTessaro_Main::TabZeigen(int index) {
  if (Tab(index)) seiten_->setCurrentIndex(index);
}

// Refuses beyond MaxProgramme with a message built from message 2, the limit and message 3. A main
// tab is named message 0 plus its 1-based position, so the third tab ends in "3"; a subprogram tab
// is left unnamed for the caller.
TmyTabSheet* TTessaro_Main::TabAnlegen(bool hauptprogramm) {
  if (TabAnzahl() >= MaxProgramme) {
    dialoge_.Piep();
    dialoge_.Meldung(Dialogart::Schlicht, windowTitle(),
                     QString::fromStdString(UIMeldung(2)) + QString::number(MaxProgramme) +
                         QString::fromStdString(UIMeldung(3)));
    return nullptr;
  }
  auto* tab = new TmyTabSheet(hauptprogramm, st_.dialekt);
  tab->SchriftSetzen(editorSchrift_, schriftfarbe_);
  // A program opened during a run (a subprogram it calls) is locked like the others.
  tab->mySEdit()->setReadOnly(st_.pruefung.SimPhase);
  connect(tab->mySEdit(), &QsciScintilla::SCN_MODIFYATTEMPTRO, this, [this] { dialoge_.Piep(); });
  const int index = seiten_->addTab(tab, QString());
  if (hauptprogramm)
    seiten_->setTabText(index, QString::fromStdString(UIMeldung(0)) + QString::number(index + 1));
  seiten_->setCurrentIndex(index);
  tab->mySEdit()->setFocus();
  // The second flag stays on once it is set; a new subprogram alone does not turn it on.
  BefehleFreigeben(true, hauptprogramm || a_.syntax->isEnabled());
  return tab;
}

void TTessaro_Main::TabEntfernen(int index) {
  TmyTabSheet* tab = Tab(index);
  if (!tab) return;
  seiten_->removeTab(index);
  // deleteLater defers destruction until control returns to the event loop, so the widget is not
  // deleted in the middle of its own signal handling.
  tab->deleteLater();
  // Removing the last tab turns the commands off again.
  if (TabAnzahl() == 0) BefehleFreigeben(false, false);
}

void TTessaro_Main::MenuNeuHptClick() {
  TabAnlegen(true);
}

void TTessaro_Main::MenuNeuUClick() {
  QPointer<TmyTabSheet> tab = TabAnlegen(false);
  if (!tab) return;
  const int index = seiten_->indexOf(tab);
  seiten_->setTabText(index, QString::fromStdString(UIMeldung(1)));
  const std::optional<QString> nummer = pnlUProg_->Abfragen(tab);
  if (!tab) return;
  // Without a number, the new tab is removed again.
  if (!nummer) {
    TabEntfernen(seiten_->indexOf(tab));
    return;
  }
  tab->UPNummer = *nummer;
  // The block holds just the number, the same form ProgrammSchreiben writes for a subprogram.
  tab->myMemo = {nummer->toStdString()};
  seiten_->setTabText(seiten_->indexOf(tab), "# " + *nummer);
  // The tab is marked changed, so closing it or the window asks before its changes are lost.
  tab->SetzeVeraendert(true);
  tab->mySEdit()->setFocus();
}

}  // namespace tessaro
