// The finished part in the simulation window: the 3D view (OpenGL, drawn by
// Mesa under Xvfb) opens, turns on a drag, zooms on the wheel, comes back on
// a double click and closes for another view; "Als STL speichern …" writes
// the part, asks before it replaces a file and leaves nothing when cancelled.

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest/QTest>

#include "Fensterprobe.h"
#include "Sim3D.h"
#include "TessaroSim.h"
#include "myObjecte.h"

using namespace tessaro;

namespace {

// A groove and a hole in the block.
const std::vector<std::string> Programm = {
    "N10 G54",      "N20 T1",         "N30 G0 X10 Y10 Z85 S1000 M3",
    "N40 F200",     "N50 G1 Z77",     "N60 G1 X60",
    "N70 G0 Z85",   "N80 G0 X80 Y60", "N90 G1 Z74",
    "N100 G0 Z100", "N110 M30"};

TSimFstr& Sim(Fensterprobe& p) {
  return p.fenster().Simulationsfenster();
}

template <typename T>
T* Teil(Fensterprobe& p, const char* name) {
  T* w = Sim(p).findChild<T*>(name);
  if (!w) qFatal("%s fehlt", name);
  return w;
}

void Gelaufen(Fensterprobe& p) {
  p.Ausloesen("MenuNeuHpt");
  p.Aktiv()->ZeilenLaden(Programm);
  Sim(p).GroesseWaehlen(Fenstergroesse::Mittel);
  p.Ausloesen("MenuSimulation");
}

QImage Bild(TSim3D* d) {
  return d->grabFramebuffer();
}

// Pixels that differ between two pictures of one size.
int Unterschiede(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

}  // namespace

class Sim3DTest : public QObject {
  Q_OBJECT
 private slots:
  void dreheZoomeUndSchliesse() {
    Fensterprobe p;
    QVERIFY(!Teil<QToolButton>(p, "BtBtn3D")->isVisibleTo(&Sim(p)));  // only after a run
    Gelaufen(p);
    QToolButton* knopf = Teil<QToolButton>(p, "BtBtn3D");
    QVERIFY(knopf->isVisibleTo(&Sim(p)));
    QTest::mouseClick(knopf, Qt::LeftButton);
    TSim3D* d = Teil<TSim3D>(p, "Sim3D");
    QVERIFY(d->isVisible());
    QVERIFY(d->isValid());
    const QImage erstes = Bild(d);
    // The part stands in the middle on the dark blue of the other views.
    QCOMPARE(erstes.pixelColor(2, 2), QColor(0, 0, 60));
    QVERIFY(erstes.pixelColor(erstes.width() / 2, erstes.height() / 2) != QColor(0, 0, 60));

    const QPoint mitte = d->rect().center();
    QTest::mousePress(d, Qt::LeftButton, {}, mitte);
    QTest::mouseMove(d, mitte + QPoint(60, 20));
    QTest::mouseRelease(d, Qt::LeftButton, {}, mitte + QPoint(60, 20));
    QCOMPARE(d->Drehung(), -30.0f + 60 * 0.5f);
    QCOMPARE(d->Neigung(), -60.0f + 20 * 0.5f);
    const QImage gedreht = Bild(d);
    QVERIFY(Unterschiede(erstes, gedreht) > erstes.width() * erstes.height() / 50);

    QWheelEvent rad(mitte, d->mapToGlobal(mitte), {}, {0, 240}, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(d, &rad);
    QVERIFY(d->Zoom() > 1.2f);
    QVERIFY(Unterschiede(gedreht, Bild(d)) > 0);

    QTest::mouseDClick(d, Qt::LeftButton, {}, mitte);
    QCOMPARE(d->Zoom(), 1.0f);
    QCOMPARE(Unterschiede(erstes, Bild(d)), 0);

    // Another view closes the 3D view; the window goes back to the editor as before.
    QTest::mouseClick(Teil<QToolButton>(p, "BitBtn1"), Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QTest::mouseClick(Teil<QPushButton>(p, "BitBtnzurueckEdit"), Qt::LeftButton);
    QVERIFY(!Sim(p).isVisible());
  }

  void alsStlSpeichern() {
    Fensterprobe p;
    Gelaufen(p);
    QPushButton* knopf = Teil<QPushButton>(p, "BtBtnStl");
    QVERIFY(knopf->isVisibleTo(&Sim(p)));
    // Cancelled: nothing written.
    QTest::mouseClick(knopf, Qt::LeftButton);
    QCOMPARE(p.dialoge.dateidialoge, 1);
    const QString pfad = p.Pfad("TEIL.stl");
    QVERIFY(!QFile::exists(pfad));
    // A name without ending gets .stl.
    p.dialoge.speichern.push_back(p.Pfad("TEIL"));
    QTest::mouseClick(knopf, Qt::LeftButton);
    const QByteArray stl = p.Lesen("TEIL.stl");
    const std::size_t dreiecke = p.fenster().steuerung().werkstueck.Netz(false).dreiecke.size();
    QVERIFY(dreiecke > 12);
    QCOMPARE(std::size_t(stl.size()), 84 + 50 * dreiecke);
    // An existing file is replaced only on "Ja".
    p.Schreiben("TEIL.stl", "alt");
    p.dialoge.speichern.push_back(pfad);
    p.dialoge.antworten.push_back(Antwort::Nein);
    QTest::mouseClick(knopf, Qt::LeftButton);
    QCOMPARE(p.Lesen("TEIL.stl"), QByteArray("alt"));
    QCOMPARE(p.dialoge.gezeigt.back().titel, QString("Als STL speichern"));
    p.dialoge.speichern.push_back(pfad);
    p.dialoge.antworten.push_back(Antwort::Ja);
    QTest::mouseClick(knopf, Qt::LeftButton);
    QCOMPARE(p.Lesen("TEIL.stl"), stl);
  }
};

TESSARO_FENSTERTEST(Sim3DTest)
#include "Sim3DTest.moc"
