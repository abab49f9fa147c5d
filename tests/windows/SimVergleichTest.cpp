// The comparison with the sample solution in the simulation window: after a
// run, "Vergleich …" shows the comparison picture and the verdict the command
// line gives; the views and sections work on it; back to the editor, the next
// run or a cancelled sample leave the learner's own picture.

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include "Fensterprobe.h"
#include "TessaroSim.h"
#include "cli/Elementlauf.h"
#include "cli/Musterloesung.h"
#include "files/Einrichtblock.h"
#include "files/Programmdatei.h"

using namespace tessaro;

namespace {

const QString Faelle = QStringLiteral(TESSARO_TESTDATEN "/../../cases/compare/");
const QRgb Rot = qRgb(230, 0, 0), Gelb = qRgb(255, 200, 0);

// A program of the compare cases, its setup set to the smallest window, in the test's folder.
QString Klein(Fensterprobe& p, const QString& fall, const QString& name) {
  QFile f(Faelle + fall + "/" + name);
  if (!f.open(QIODevice::ReadOnly)) qFatal("Testdatei fehlt");
  Programmdatei d = ProgrammdateiZerlegen(f.readAll().toStdString());
  Einrichtung e;
  EinrichtblockLesen(d.einrichtblock, e);
  e.SimFenster = Fenstergroesse::Winzig;
  const std::string bytes = ProgrammdateiZusammensetzen(EinrichtblockSchreiben(e), d.programm);
  return p.Schreiben(name, QByteArray::fromStdString(bytes));
}

// Pixels of the drawing area in a colour.
int Pixel(Fensterprobe& p, QRgb farbe) {
  const QImage bild =
      p.SimTeil("ZeichenBild")->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) n += bild.pixel(x, y) == farbe;
  return n;
}

QString Urteilszeile(Fensterprobe& p) {
  return p.SimTeil<QLabel>("Label_Vergleich")->text();
}

// The learner's program of a case run in the window to its end.
void Simuliert(Fensterprobe& p, const QString& fall, const QString& programm) {
  QVERIFY(p.fenster().ProgrammOeffnen(true, Klein(p, fall, programm)));
  p.Ausloesen("MenuSimulation");
  QVERIFY(p.SimGezeigt("StaticText_SimFertig"));
  QVERIFY(p.SimGezeigt("BitBtnVergleich"));
  QCOMPARE(Pixel(p, Rot) + Pixel(p, Gelb), 0);
}

// "Vergleich …" with the sample `muster` chosen in the file dialog.
void Vergleichen(Fensterprobe& p, const QString& muster) {
  p.dialoge.oeffnen.push_back(muster);
  p.SimTeil<QPushButton>("BitBtnVergleich")->click();
}

void Verglichen(Fensterprobe& p, const QString& fall, const QString& programm,
                const QString& muster) {
  Simuliert(p, fall, programm);
  Vergleichen(p, muster);
}

// What compare says for the same two programs at the window's size.
Teilevergleich Befehlszeile(Fensterprobe& p, const QString& muster, const QString& lern) {
  Musterloesung m;
  Teillauf l;
  std::string fehler;
  const Fensterlayout layout = p.fenster().steuerung().werkstueck.Fenster();
  if (!m.Laden(p.Pfad(muster).toStdString(), false, fehler) ||
      !m.Simulieren(layout, StandardSatzGrenze) ||
      !TeilLaden({p.Pfad(lern).toStdString()}, false, l, fehler))
    qFatal("Vergleich ohne Ergebnis");
  m.Vorbereiten(StandardToleranzMm);
  TeilSimulieren(l, layout, StandardSatzGrenze);
  return *m.Vergleichen(*l.st, *l.st);
}

}  // namespace

class SimVergleichTest : public QObject {
  Q_OBJECT
 private slots:
  void urteilWieAufDerBefehlszeile_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QString>("urteil");
    QTest::newRow("gleich") << "gleich"
                            << "GLEICH.NC5"
                            << "Gleich der Musterlösung";
    QTest::newRow("Nacharbeit") << "nacharbeit"
                                << "OHNELOCH.NC5"
                                << "Nacharbeit";
    QTest::newRow("Ausschuss") << "ausschuss"
                               << "TIEF.NC5"
                               << "Ausschuss";
  }
  void urteilWieAufDerBefehlszeile() {
    QFETCH(QString, fall);
    QFETCH(QString, programm);
    QFETCH(QString, urteil);
    Fensterprobe p;
    QVERIFY(!p.SimGezeigt("BitBtnVergleich"));
    Verglichen(p, fall, programm, Klein(p, fall, "MUSTER.NC5"));
    QVERIFY(p.dialoge.gezeigt.empty());
    QVERIFY(p.SimGezeigt("Label_Vergleich"));
    const Teilevergleich v = Befehlszeile(p, "MUSTER.NC5", programm);
    const QString zeile = Urteilszeile(p);
    QVERIFY2(
        zeile.startsWith(QString("<b>%1</b>: %2 mm³ ")
                             .arg(urteil, QString::fromStdString(Kubikmillimeter(v.zuvielMm3)))),
        qPrintable(zeile));
    QVERIFY2(zeile.contains(QString::fromStdString(Kubikmillimeter(v.restMm3)) + " mm³ "),
             qPrintable(zeile));
    // The oblique view from above: the overcut floor of the pocket, the hole left standing.
    QCOMPARE(Pixel(p, Rot) > 100, v.zuvielVoxel > 0);
    QCOMPARE(Pixel(p, Gelb) > 20, v.restVoxel > 0);
  }

  // The top view and its section bar draw the comparison; back to the editor
  // leaves it, and F8 shows the learner's own part.
  void ansichtenZeigenDenVergleich() {
    Fensterprobe p;
    Verglichen(p, "ausschuss", "TIEF.NC5", Klein(p, "ausschuss", "MUSTER.NC5"));
    p.SimTeil<QToolButton>("BitBtn1")->click();
    QVERIFY(Pixel(p, Rot) > 100);
    auto* schnitt = p.SimTeil<QScrollBar>("ScrollBar2");
    QVERIFY(p.SimGezeigt("ScrollBar2"));
    schnitt->setValue(1);
    QCOMPARE(Pixel(p, Rot), 0);
    schnitt->setValue(schnitt->maximum() - 1);
    QVERIFY(Pixel(p, Rot) > 100);
    p.SimTeil<QPushButton>("BitBtnzurueckEdit")->click();
    QVERIFY(!p.Simulationsfenster().isVisible());
    p.Ausloesen("MenuSimBild");
    QVERIFY(p.Simulationsfenster().isVisible());
    QVERIFY(!p.SimGezeigt("Label_Vergleich"));
    p.SimTeil<QToolButton>("BitBtn1")->click();
    QCOMPARE(Pixel(p, Rot), 0);
  }

  void naechsterLaufVerlaesstDenVergleich() {
    Fensterprobe p;
    Verglichen(p, "nacharbeit", "OHNELOCH.NC5", Klein(p, "nacharbeit", "MUSTER.NC5"));
    QVERIFY(Pixel(p, Gelb) > 20);
    p.Ausloesen("MenuSimulation");
    QVERIFY(p.SimGezeigt("StaticText_SimFertig"));
    QVERIFY(!p.SimGezeigt("Label_Vergleich"));
    QCOMPARE(Pixel(p, Gelb), 0);
  }

  void keinVergleichOhneGleichesRohteilOderGuteMusterloesung_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("muster");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Rohteil") << "rohteil"
                             << "ROHTEIL.NC5"
                             << "Das Rohteil weicht vom Rohteil der Musterlösung ab.";
    QTest::newRow("Musterlösung mit Fehler")
        << "muster_fehler"
        << "MUSTERFEHLER.NC5"
        << "Musterlösung: Hauptspindel steht still! M03 fehlt.";
    QTest::newRow("Datei fehlt") << ""
                                 << "FEHLT.NC5"
                                 << "Musterlösung: Datei kann nicht gelesen";
  }
  void keinVergleichOhneGleichesRohteilOderGuteMusterloesung() {
    QFETCH(QString, fall);
    QFETCH(QString, muster);
    QFETCH(QString, meldung);
    Fensterprobe p;
    Verglichen(p, "gleich", "GLEICH.NC5", fall.isEmpty() ? p.Pfad(muster) : Klein(p, fall, muster));
    QCOMPARE(p.dialoge.gezeigt.size(), size_t(1));
    QVERIFY2(p.dialoge.gezeigt[0].text.startsWith(meldung), qPrintable(p.dialoge.gezeigt[0].text));
    QVERIFY(!p.SimGezeigt("Label_Vergleich"));
    QVERIFY(p.SimGezeigt("StaticText_SimFertig"));
  }

  void abgebrochenerMusterlaufVergleichtNicht() {
    Fensterprobe p;
    Simuliert(p, "ausschuss", "TIEF.NC5");
    bool abgebrochen = false;
    QTimer::singleShot(0, [&] {
      auto* f = p.Simulationsfenster().findChild<QProgressDialog*>("Fortschritt_Vergleich");
      QVERIFY(f && f->isVisible());
      QCOMPARE(f->labelText(), QString("Die Musterlösung MUSTER.NC5 wird simuliert …"));
      f->cancel();
      abgebrochen = true;
    });
    Vergleichen(p, Klein(p, "ausschuss", "MUSTER.NC5"));
    QVERIFY(abgebrochen);
    QVERIFY(p.dialoge.gezeigt.empty());
    QVERIFY(!p.SimGezeigt("Label_Vergleich"));
    QCOMPARE(Pixel(p, Rot), 0);
  }
};

TESSARO_FENSTERTEST(SimVergleichTest)
#include "SimVergleichTest.moc"
