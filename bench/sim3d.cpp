// The 3D view of the simulation window at size large, under Xvfb and Mesa's
// software renderer: the time from the "3D" button to the first picture, and
// the pictures per second while the part is dragged round.
// Usage: xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_sim3d PROGRAMM.NC5 [ORDNER]
// (e.g. the reference pocket); with ORDNER it saves the window before and
// after turning.

#include "Sim3D.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "Fensterprobe.h"
#include "TessaroSim.h"

using namespace tessaro;

namespace {
void Fertig(TSim3D* d) {
  d->makeCurrent();
  d->context()->functions()->glFinish();
  d->doneCurrent();
}
}  // namespace

int main(int argc, char** argv) {
  TestUmgebung();
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  Fensterprobe p;
  if (!p.fenster().ProgrammOeffnen(true, QString::fromLocal8Bit(argv[1]))) return 2;
  TSimFstr& sim = p.fenster().Simulationsfenster();
  sim.GroesseWaehlen(Fenstergroesse::Gross);
  p.Ausloesen("MenuSimulation");
  const QString ordner = argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/" : QString();

  QElapsedTimer uhr;
  uhr.start();
  QTest::mouseClick(sim.findChild<QToolButton*>("BtBtn3D"), Qt::LeftButton);
  auto* d = sim.findChild<TSim3D*>("Sim3D");
  if (!d || !d->isValid()) return 1;
  d->repaint();
  Fertig(d);
  std::printf("3D-Knopf bis zum ersten Bild: %.3f s (%dx%d Pixel, %zu Dreiecke)\n",
              uhr.nsecsElapsed() / 1e9, d->width(), d->height(),
              p.fenster().steuerung().werkstueck.Netz(true).dreiecke.size());
  if (!ordner.isEmpty()) sim.grab().save(ordner + "3d_start.png");

  // One full turn in steps of 4 pixels (2 degrees), each drawn and finished.
  constexpr int Bilder = 180;
  const QPoint mitte = d->rect().center();
  QTest::mousePress(d, Qt::LeftButton, {}, mitte);
  uhr.restart();
  for (int i = 1; i <= Bilder; ++i) {
    QTest::mouseMove(d, mitte + QPoint(4 * (i % 2 ? 1 : 0), 0));
    d->repaint();
    Fertig(d);
  }
  const double s = uhr.nsecsElapsed() / 1e9;
  QTest::mouseRelease(d, Qt::LeftButton, {}, mitte);
  std::printf("Drehen: %d Bilder in %.3f s, %.1f Bilder/s\n", Bilder, s, Bilder / s);
  if (!ordner.isEmpty()) {
    QTest::mousePress(d, Qt::LeftButton, {}, mitte);
    QTest::mouseMove(d, mitte + QPoint(-150, 60));
    QTest::mouseRelease(d, Qt::LeftButton, {}, mitte + QPoint(-150, 60));
    d->repaint();
    sim.grab().save(ordner + "3d_gedreht.png");
  }
  return 0;
}
