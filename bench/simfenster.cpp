// The simulation window at size large: the run time of a program at maximum
// speed, and the frames per second with the slider at "optimal".
// Usage: build/bench/bench_simfenster PROGRAMM.NC5 [ORDNER]   (e.g. the reference pocket);
// with ORDNER it also saves the window after a run at each size, and its views.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <cstdio>

#include "Fensterprobe.h"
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
