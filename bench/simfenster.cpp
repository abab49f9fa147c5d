// The simulation window at size large: the run time of a program at maximum
// speed, the frames per second with the slider at "optimal", and in the 3D
// view the time from the "3D" button to the first picture and the pictures
// per second while the part is dragged round (only with OpenGL: under
// QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24", Mesa's software renderer).
// Usage: build/bench/bench_simfenster PROGRAMM.NC5 [ORDNER]   (e.g. the reference pocket);
// with ORDNER it also saves the 3D view before and after turning, and the
// window after a run at each size, and its views.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "Fensterprobe.h"
#include "Sim3D.h"
#include "TessaroSim.h"

using namespace tessaro;

namespace {
// Counts the paints of the drawing area.
class Bildzaehler : public QObject {
 public:
  int bilder = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++bilder;
    return false;
  }
};

void Laufen(Fensterprobe& p, Qt::Key taste, const char* name) {
  TSimFstr& sim = p.fenster().Simulationsfenster();
  Bildzaehler zaehler;
  sim.findChild<QWidget*>("ZeichenBild")->installEventFilter(&zaehler);
  QTest::keyClick(&sim, taste);
  QElapsedTimer uhr;
  uhr.start();
  p.Ausloesen("MenuSimulation");
  const double s = uhr.nsecsElapsed() / 1e9;
  std::printf("%s: %.3f s, %d Bilder, %.1f Bilder/s\n", name, s, zaehler.bilder,
              zaehler.bilder / s);
}
// A picture of the 3D view, drawn to its end.
void Zeichnen(TSim3D* d) {
  d->repaint();
  d->makeCurrent();
  d->context()->functions()->glFinish();
  d->doneCurrent();
}

void DreiD(Fensterprobe& p, const QString& ordner) {
  TSimFstr& sim = p.fenster().Simulationsfenster();
  QElapsedTimer uhr;
  uhr.start();
  QTest::mouseClick(sim.findChild<QToolButton*>("BtBtn3D"), Qt::LeftButton);
  auto* d = sim.findChild<TSim3D*>("Sim3D");
  if (!d || !d->isValid()) {
    std::printf("3D: kein OpenGL (unter xvfb-run mit QT_QPA_PLATFORM=xcb starten)\n");
    return;
  }
  Zeichnen(d);
  std::printf("3D-Knopf bis zum ersten Bild: %.3f s (%dx%d Pixel, %zu Dreiecke)\n",
              uhr.nsecsElapsed() / 1e9, d->width(), d->height(),
              p.fenster().steuerung().werkstueck.Netz(true).dreiecke.size());
  if (!ordner.isEmpty()) sim.grab().save(ordner + "/3d_start.png");
  // Back and forth in steps of 4 pixels (2 degrees), each picture drawn to its end.
  constexpr int Bilder = 180;
  const QPoint mitte = d->rect().center();
  QTest::mousePress(d, Qt::LeftButton, {}, mitte);
  uhr.restart();
  for (int i = 1; i <= Bilder; ++i) {
    QTest::mouseMove(d, mitte + QPoint(i % 2 ? 4 : 0, 0));
    Zeichnen(d);
  }
  const double s = uhr.nsecsElapsed() / 1e9;
  std::printf("3D drehen: %d Bilder in %.3f s, %.1f Bilder/s\n", Bilder, s, Bilder / s);
  QTest::mouseMove(d, mitte + QPoint(-150, 60));
  QTest::mouseRelease(d, Qt::LeftButton, {}, mitte + QPoint(-150, 60));
  Zeichnen(d);
  if (!ordner.isEmpty()) sim.grab().save(ordner + "/3d_gedreht.png");
}
}  // namespace

int main(int argc, char** argv) {
  TestUmgebung();
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  Fensterprobe p;
  if (!p.fenster().ProgrammOeffnen(true, QString::fromLocal8Bit(argv[1]))) return 2;
  p.fenster().Simulationsfenster().GroesseWaehlen(Fenstergroesse::Gross);
  Laufen(p, Qt::Key_M, "maximal");
  Laufen(p, Qt::Key_O, "optimal");
  DreiD(p, argc < 3 ? QString() : QString::fromLocal8Bit(argv[2]));
  if (argc < 3) return 0;
  TSimFstr& sim = p.fenster().Simulationsfenster();
  const char* namen[] = {"winzig", "mittel", "gross", "xxl"};
  for (int g = 0; g < 4; ++g) {
    sim.GroesseWaehlen(static_cast<Fenstergroesse>(g));
    Laufen(p, Qt::Key_M, namen[g]);
    const QString ordner = QString::fromLocal8Bit(argv[2]) + "/" + namen[g];
    sim.grab().save(ordner + "_ende.png");
    for (Ansicht a : {Ansicht::Unten, Ansicht::Oben, Ansicht::Vorn, Ansicht::Seite}) {
      sim.AnsichtZeigen(a);
      sim.grab().save(ordner + QString("_ansicht%1.png").arg(static_cast<int>(a)));
    }
  }
  return 0;
}
