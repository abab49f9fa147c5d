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

template <typename T = QWidget>
T* Teil(Fensterprobe& p, const char* name) {
  T* w = p.fenster().Simulationsfenster().findChild<T*>(name);
  if (!w) qFatal("%s fehlt", name);
  return w;
}

bool Gezeigt(Fensterprobe& p, const char* name) {
  return Teil(p, name)->isVisibleTo(&p.fenster().Simulationsfenster());
}

// Pixels of the drawing area in a colour.
int Pixel(Fensterprobe& p, QRgb farbe) {
  const QImage bild =
      Teil(p, "ZeichenBild")->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) n += bild.pixel(x, y) == farbe;
  return n;
}

const QRgb Rot = qRgb(230, 0, 0);

// The learner's program run in the window to its end.
void Simuliert(Fensterprobe& p, const QString& fall, const QString& name) {
  QVERIFY(p.fenster().ProgrammOeffnen(true, Klein(p, fall, name)));
  p.Ausloesen("MenuSimulation");
  QVERIFY(Gezeigt(p, "StaticText_SimFertig"));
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
  void vergleichZeigtUrteilUndBild() {
    Fensterprobe p;
    QVERIFY(!Gezeigt(p, "BitBtnVergleich"));
    Simuliert(p, "ausschuss", "TIEF.NC5");
    QVERIFY(Gezeigt(p, "BitBtnVergleich"));
    QCOMPARE(Pixel(p, Rot), 0);
    p.dialoge.oeffnen.push_back(Klein(p, "ausschuss", "MUSTER.NC5"));
    Teil<QPushButton>(p, "BitBtnVergleich")->click();
    QVERIFY(p.dialoge.gezeigt.empty());
    QVERIFY(Gezeigt(p, "Label_Vergleich"));
    // The same verdict and volumes as the command line.
    const Teilevergleich v = Befehlszeile(p, "MUSTER.NC5", "TIEF.NC5");
    QCOMPARE(v.urteil, Urteil::Ausschuss);
    const QString zeile = Teil<QLabel>(p, "Label_Vergleich")->text();
    QVERIFY2(zeile.contains("<b>Ausschuss</b>: " +
                            QString::fromStdString(Kubikmillimeter(v.zuvielMm3)) + " mm³"),
             qPrintable(zeile));
    QVERIFY2(zeile.contains("0,0 mm³"), qPrintable(zeile));
    QVERIFY(Pixel(p, Rot) > 100);  // the oblique view, from above into the pocket

    // Views and sections draw the comparison: red in the top view, gone below the pocket.
    Teil<QToolButton>(p, "BitBtn1")->click();
    QVERIFY(Pixel(p, Rot) > 100);
    auto* schnitt = Teil<QScrollBar>(p, "ScrollBar2");
    QVERIFY(Gezeigt(p, "ScrollBar2"));
    schnitt->setValue(1);
    QCOMPARE(Pixel(p, Rot), 0);
    schnitt->setValue(schnitt->maximum() - 1);
    QVERIFY(Pixel(p, Rot) > 100);

    // Back to the editor leaves the comparison; F8 shows the learner's own part.
    Teil<QPushButton>(p, "BitBtnzurueckEdit")->click();
    QVERIFY(!p.fenster().Simulationsfenster().isVisible());
    p.Ausloesen("MenuSimBild");
    QVERIFY(p.fenster().Simulationsfenster().isVisible());
    QVERIFY(!Gezeigt(p, "Label_Vergleich"));
    Teil<QToolButton>(p, "BitBtn1")->click();
    QCOMPARE(Pixel(p, Rot), 0);
  }

  void naechsterLaufVerlaesstDenVergleich() {
    Fensterprobe p;
    Simuliert(p, "nacharbeit", "OHNELOCH.NC5");
    p.dialoge.oeffnen.push_back(Klein(p, "nacharbeit", "MUSTER.NC5"));
    Teil<QPushButton>(p, "BitBtnVergleich")->click();
    QVERIFY(Gezeigt(p, "Label_Vergleich"));
    QVERIFY(Teil<QLabel>(p, "Label_Vergleich")->text().startsWith("<b>Nacharbeit</b>: 0,0 mm³"));
    QVERIFY(Pixel(p, qRgb(255, 200, 0)) > 20);
    p.Ausloesen("MenuSimulation");
    QVERIFY(Gezeigt(p, "StaticText_SimFertig"));
    QVERIFY(!Gezeigt(p, "Label_Vergleich"));
    QCOMPARE(Pixel(p, qRgb(255, 200, 0)), 0);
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
    Simuliert(p, "gleich", "GLEICH.NC5");
    p.dialoge.oeffnen.push_back(fall.isEmpty() ? p.Pfad(muster) : Klein(p, fall, muster));
    Teil<QPushButton>(p, "BitBtnVergleich")->click();
    QCOMPARE(p.dialoge.gezeigt.size(), size_t(1));
    QVERIFY2(p.dialoge.gezeigt[0].text.startsWith(meldung), qPrintable(p.dialoge.gezeigt[0].text));
    QVERIFY(!Gezeigt(p, "Label_Vergleich"));
    QVERIFY(Gezeigt(p, "StaticText_SimFertig"));
  }

  void abgebrochenerMusterlaufVergleichtNicht() {
    Fensterprobe p;
    Simuliert(p, "ausschuss", "TIEF.NC5");
    p.dialoge.oeffnen.push_back(Klein(p, "ausschuss", "MUSTER.NC5"));
    bool abgebrochen = false;
    QTimer::singleShot(0, [&] {
      auto* f =
          p.fenster().Simulationsfenster().findChild<QProgressDialog*>("Fortschritt_Vergleich");
      QVERIFY(f && f->isVisible());
      QCOMPARE(f->labelText(), QString("Die Musterlösung MUSTER.NC5 wird simuliert …"));
      f->cancel();
      abgebrochen = true;
    });
    Teil<QPushButton>(p, "BitBtnVergleich")->click();
    QVERIFY(abgebrochen);
    QVERIFY(p.dialoge.gezeigt.empty());
    QVERIFY(!Gezeigt(p, "Label_Vergleich"));
    QCOMPARE(Pixel(p, Rot), 0);
  }

  void gleichesTeilIstGleich() {
    Fensterprobe p;
    Simuliert(p, "gleich", "GLEICH.NC5");
    p.dialoge.oeffnen.push_back(Klein(p, "gleich", "MUSTER.NC5"));
    Teil<QPushButton>(p, "BitBtnVergleich")->click();
    QVERIFY(Teil<QLabel>(p, "Label_Vergleich")
                ->text()
                .startsWith("<b>Gleich der Musterlösung</b>: 0,0 mm³"));
  }
};

TESSARO_FENSTERTEST(SimVergleichTest)
#include "SimVergleichTest.moc"
