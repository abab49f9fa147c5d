// The application's own file dialogs: what their filters show and list.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include "Fensterprobe.h"
#include "QtDialoge.h"
#include "controller/UIMeldung.h"

using namespace tessaro;

namespace {

// The names the dialog lists in the folder.
QStringList Gelistet(QFileDialog* d, const QString& ordner) {
  // Reads the dialog's own file system model, so the names reflect the active filter rather than
  // the disk.
  auto* modell = d->findChild<QFileSystemModel*>();
  QStringList namen;
  const QModelIndex wurzel = modell->index(ordner);
  for (int i = 0; i < modell->rowCount(wurzel); ++i)
    namen << modell->fileName(modell->index(i, 0, wurzel));
  return namen;
}

}  // namespace

class DateidialogTest : public QObject {
  Q_OBJECT
 private slots:
  void alleDateienZeigtAuchDateienOhneEndung() {
    QTemporaryDir ordner;
    for (const char* name : {"TEIL.NC5", "OHNEENDUNG"}) {
      QFile f(ordner.filePath(name));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QtDialoge dialoge;
    QStringList filter, mitAllen, mitNc5;
    // The dialog is modal, so this inspection is queued to run inside the event loop of
    // DateiOeffnen once the dialog is showing.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      auto* auswahl = d->findChild<QComboBox*>("fileTypeCombo");
      for (int i = 0; i < auswahl->count(); ++i) filter << auswahl->itemText(i);
      // Index 1 is the all-files filter and index 0 the NC5 filter, as the expected filter list
      // below shows.
      d->selectNameFilter(d->nameFilters().value(1));
      // The folder is read in the background; give it time, then look.
      (void)QTest::qWaitFor([&] { return Gelistet(d, ordner.path()).size() == 2; }, 5000);
      mitAllen = Gelistet(d, ordner.path());
      d->selectNameFilter(d->nameFilters().value(0));
      (void)QTest::qWaitFor([&] { return Gelistet(d, ordner.path()).size() == 1; }, 5000);
      mitNc5 = Gelistet(d, ordner.path());
      // Rejecting makes DateiOeffnen return an empty string, which is checked below.
      d->reject();
    });
    QCOMPARE(dialoge.DateiOeffnen("Vorhandene Datei öffnen:", QString::fromStdString(UIMeldung(6)),
                                  ordner.path()),
             QString());
    QCOMPARE(filter,
             (QStringList{"Tessaro NC5-HauptprogrammDateien (*.NC5)", "alle Dateien (*.*)"}));
    // Sorted so that the model's row order does not matter.
    mitAllen.sort();
    QCOMPARE(mitAllen, (QStringList{"OHNEENDUNG", "TEIL.NC5"}));
    QCOMPARE(mitNc5, QStringList{"TEIL.NC5"});
  }
};

TESSARO_FENSTERTEST(DateidialogTest)
#include "DateidialogTest.moc"
