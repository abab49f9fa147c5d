// The six most recent files in the file menu.

#include <QAction>
#include <QFileInfo>

#include "Dialoge.h"
#include "Tessaro1.h"

namespace tessaro {

void TTessaro_Main::LetzteDateiMerken(const QString& pfad) {
  einst_.LetzteDateiHinzufuegen(pfad.toStdString());
  LetzteDateienMenue();
}

void TTessaro_Main::LetzteDateienMenue() {
  for (int k = 1; k <= LetzteDateienAnzahl; ++k) {
    QAction* a = a_.letzte[k - 1];
    const QString pfad = QString::fromStdString(einst_.lFile[k - 1]);
    a->setVisible(!pfad.isEmpty());
    // "&" would turn the next letter into a mnemonic instead of showing it.
    a->setText(QString("%1: ").arg(k) + QFileInfo(pfad).fileName().replace("&", "&&"));
    a->setToolTip(pfad);
  }
}

void TTessaro_Main::mnLastFileClick(int slot) {
  if (TabAnzahl() >= MaxProgramme) {
    dialoge_.Piep();
    return;
  }
  ProgrammOeffnen(true, QString::fromStdString(einst_.lFile[slot - 1]), slot);
}

}  // namespace tessaro
