// Measures F2 with numbering in step 10 on a 100,000-line program in the
// window: reading the editor, the rewrite, and putting the text back.
// Prints the figure; built with the benchmarks (build/bench/bench_fenster_nummerieren).

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>

#include "Fensterprobe.h"
#include "myObjecte.h"

using namespace tessaro;

// Measures reading the editor and the numbering rewrite separately, then checks one rewritten line
// before printing. A wrong result returns 1.
int main(int argc, char** argv) {
  TestUmgebung();
  QApplication app(argc, argv);
  Fensterprobe p;
  std::vector<std::string> zeilen;
  zeilen.reserve(100000);
  // Line i carries label N i, except when i % 10 == 5. Then it is "G29 N(i-3)", naming the label
  // three lines back. With M30 appended this gives 100,000 lines.
  for (int i = 1; i < 100000; ++i)
    zeilen.push_back(i % 10 == 5 ? "G29 N" + std::to_string(i - 3) + " (P1 O4 (3))"
                                 : "N" + std::to_string(i) + " g1 x" + std::to_string(i % 200) +
                                       " y20.5 f200 ; Bahn");
  zeilen.push_back("M30");
  // Opens a new main program, loads the lines, opens the numbering dialog, ticks numbering and
  // chooses step 10, all before the timer starts.
  p.Ausloesen("MenuNeuHpt");
  p.Aktiv()->ZeilenLaden(zeilen);
  p.Ausloesen("MenuNummerieren");
  p.fenster().findChild<QCheckBox*>("CheckBox_Numm")->click();
  p.fenster().findChild<QRadioButton*>("Schritt10")->click();

  QElapsedTimer uhr;
  uhr.start();
  // Only the read-out of the editor's lines is timed here. The clock restarts before the click.
  const std::size_t gelesen = p.Aktiv()->Zeilen().size();
  const qint64 lesen = uhr.elapsed();
  uhr.restart();
  // The elapsed time is taken when the OK button's click returns.
  p.fenster().findChild<QPushButton*>("BitBtn_ZeilNumm")->click();
  const qint64 ms = uhr.elapsed();
  // With step 10, line i becomes N(10·i), so the fifth line (i = 5, "G29 N2") must read N50 and
  // point to N20.
  if (p.Aktiv()->Zeile(4) != "N50 G29 N20( P1 O4(3))") {
    std::printf("unerwartet: %s\n", p.Aktiv()->Zeile(4).c_str());
    return 1;
  }
  std::printf("Lesen der %zu Zeilen aus dem Editor: %lld ms\n", gelesen,
              static_cast<long long>(lesen));
  std::printf("Nummerieren von 100000 Zeilen im Fenster (F2, OK): %lld ms\n",
              static_cast<long long>(ms));
  return 0;
}
