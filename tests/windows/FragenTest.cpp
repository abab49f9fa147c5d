// The questions of the running application, as real message boxes: Esc
// answers "abbrechen" wherever a question has that button.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include "Fensterprobe.h"
#include "QtDialoge.h"
#include "Rueckfragen.h"
#include "controller/UIMeldung.h"

using namespace tessaro;

class FragenTest : public QObject {
  Q_OBJECT
 private slots:
  void escAntwortetAbbrechen_data() {
    QTest::addColumn<int>("fokus");  // the button that has the focus when Esc comes
    QTest::addColumn<int>("mitSuchen");
    for (int f = 0; f < 3; ++f) {
      QTest::newRow(qPrintable(QString("Ja/Nein/abbrechen, Fokus %1").arg(f))) << f << 0;
      QTest::newRow(qPrintable(QString("Nein/Datei suchen/abbrechen, Fokus %1").arg(f))) << f << 1;
    }
  }
  void escAntwortetAbbrechen() {
    QFETCH(int, fokus);
    QFETCH(int, mitSuchen);
    const std::vector<Knopf> knoepfe = mitSuchen
                                           ? std::vector<Knopf>{{UIMeldung(9), Antwort::Nein},
                                                                {UIMeldung(27), Antwort::Ja},
                                                                {UIMeldung(11), Antwort::Abbrechen}}
                                           : JaNeinAbbrechen();
    QtDialoge dialoge;
    bool gefunden = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      gefunden = true;
      box->buttons()[fokus]->setFocus();
      QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
      if (box->isVisible()) box->done(0);  // Esc did nothing: end the question, so the test fails
    });
    const Antwort a =
        dialoge.Frage(Dialogart::Warnung, QString::fromStdString(UIMeldung(8)),
                      "Soll geänderte Datei \"HauptProg1\" gespeichert werden? ", knoepfe);
    QVERIFY(gefunden);
    QCOMPARE(int(a), int(Antwort::Abbrechen));
  }
};

TESSARO_FENSTERTEST(FragenTest)
#include "FragenTest.moc"
