#include "QtDialoge.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

#include "Hilfe.h"

namespace tessaro {

namespace {

QMessageBox::Icon Symbol(Dialogart art) {
  switch (art) {
    case Dialogart::Frage:
      return QMessageBox::Question;
    case Dialogart::Warnung:
      return QMessageBox::Warning;
    case Dialogart::Fehler:
      return QMessageBox::Critical;
    case Dialogart::Bestaetigung:
      return QMessageBox::Information;
    case Dialogart::Schlicht:
      break;
  }
  return QMessageBox::NoIcon;
}

// "Beschreibung (*.NC5)|*.NC5|…" as Qt file-dialog filters. The dialog shows
// the descriptions as they stand and matches the patterns put behind them;
// "*.*" means every file, which here is "*" (files need not have a dot).
QStringList QtFilter(const QString& filter) {
  const QStringList teile = filter.split('|');
  QStringList qt;
  for (int i = 0; i + 1 < teile.size(); i += 2) {
    QStringList muster = teile[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& m : muster)
      if (m.trimmed() == "*.*") m = "*";
    qt << teile[i] + " (" + muster.join(' ') + ")";
  }
  return qt;
}

void FilterSetzen(QFileDialog& d, const QString& filter) {
  d.setOption(QFileDialog::HideNameFilterDetails);
  d.setNameFilters(QtFilter(filter));
}

}  // namespace

Antwort QtDialoge::Frage(Dialogart art, const QString& titel, const QString& text,
                         const std::vector<Knopf>& knoepfe) {
  QMessageBox box(Symbol(art), titel, text, QMessageBox::NoButton, eltern_);
  std::vector<std::pair<QAbstractButton*, Antwort>> zuordnung;
  for (const Knopf& k : knoepfe) {
    QAbstractButton* knopf = box.addButton(QString::fromStdString(k.text), QMessageBox::ActionRole);
    // Esc answers "abbrechen", as people expect of a question that offers it.
    if (k.antwort == Antwort::Abbrechen) box.setEscapeButton(knopf);
    zuordnung.emplace_back(knopf, k.antwort);
  }
  box.exec();
  for (const auto& [knopf, antwort] : zuordnung)
    if (box.clickedButton() == knopf) return antwort;
  return Antwort::Geschlossen;
}

void QtDialoge::Meldung(Dialogart art, const QString& titel, const QString& text) {
  QMessageBox box(Symbol(art), titel, text, QMessageBox::Ok, eltern_);
  box.exec();
}

QString QtDialoge::DateiOeffnen(const QString& titel, const QString& filter,
                                const QString& ordner) {
  QFileDialog d(eltern_, titel, ordner);
  d.setFileMode(QFileDialog::ExistingFile);
  HilfeAnbinden(&d, HilfeThema::Oeffnen);
  d.setOption(QFileDialog::DontUseNativeDialog);  // its filters ignore the case of *.NC5
  FilterSetzen(d, filter);
  return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first()
                                                                       : QString();
}

QString QtDialoge::DateiSpeichern(const QString& titel, const QString& filter,
                                  const QString& ordner, const QString& name) {
  QFileDialog d(eltern_, titel, ordner);
  d.setAcceptMode(QFileDialog::AcceptSave);
  HilfeAnbinden(&d, HilfeThema::Speichern);
  d.setFileMode(QFileDialog::AnyFile);
  // The window asks its own overwrite question, with its own buttons.
  d.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
  FilterSetzen(d, filter);
  if (!name.isEmpty()) d.selectFile(name);
  return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first()
                                                                       : QString();
}

bool QtDialoge::DruckerWaehlen(QPrinter& drucker) {
  QPrintDialog d(&drucker, eltern_);
  return d.exec() == QDialog::Accepted;
}

bool QtDialoge::SchriftWaehlen(QFont& schrift) {
  bool ok = false;
  const QFont gewaehlt = QFontDialog::getFont(&ok, schrift, eltern_);
  if (ok) schrift = gewaehlt;
  return ok;
}

void QtDialoge::Piep() {
  QApplication::beep();
}

void QtDialoge::Warten(int millisekunden) {
  // Painting goes on, keys and clicks wait until the time is over.
  QEventLoop schleife;
  QTimer::singleShot(millisekunden, &schleife, &QEventLoop::quit);
  schleife.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tessaro
