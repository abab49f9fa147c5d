// Renumbering speed: a 100,000-line program with labels and jumps, rewritten
// with step 10 and with tabulation.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/Programmquelle.h"
#include "controller/Steuerung.h"
#include "controller/language/Formatierung.h"

namespace {

using namespace tessaro;

// Builds `zeilen` lines: `zeilen - 1` body lines that cycle through five kinds, then M30. From i =
// 11 on, the G29 and GOTO lines name the label of the case-0 line three or four lines back. For
// example, i = 10 gives "N11 g0 …", and then i = 13 gives "G29 N11" and i = 14 gives "GOTO 11". Up
// to i = 10 these two slots hold plain assignments.
std::vector<std::string> Programm(int zeilen) {
  std::vector<std::string> p;
  p.reserve(zeilen);
  for (int i = 0; static_cast<int>(p.size()) < zeilen - 1; ++i) {
    switch (i % 5) {
      case 0:
        p.push_back("N" + std::to_string(i + 1) + " g0 x" + std::to_string(i % 100) + " y5 z2");
        break;
      case 1:
        p.push_back("G1 Z-1.5 F120 ;zustellen");
        break;
      case 2:
        p.push_back("G1 X=(P1*3+P2) Y=P2");
        break;
      case 3:
        p.push_back(i > 10 ? "G29 N" + std::to_string(i - 2) + " (P1 O4 (3))" : "P1=1");
        break;
      default:
        p.push_back(i > 10 ? "IF (P1 LT 5) GOTO " + std::to_string(i - 3) : "P2=2");
        break;
    }
  }
  p.push_back("M30");
  return p;
}

// The program is built once, outside the timed loop, and each iteration formats the same input. A
// failed result skips the run with its message. Items processed counts lines per iteration.
void Nummerieren(benchmark::State& state, bool tabellieren) {
  Programmquelle q;
  Steuerung st(q);
  // The dialect is applied before `Formatierung` is constructed over `st`.
  st.DialektAnwenden();
  const std::vector<std::string> p = Programm(static_cast<int>(state.range(0)));
  FormatOptionen o;
  o.nummerieren = true;
  o.schritt = 10;
  o.tabellieren = tabellieren;
  Formatierung f(st);
  for (auto _ : state) {
    FormatErgebnis e = f.Formatieren(p, o);
    if (!e.ok) state.SkipWithError(e.meldung.c_str());
    benchmark::DoNotOptimize(e);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Two variants of the same 100,000-line run differ only in the captured tabulation flag.
BENCHMARK_CAPTURE(Nummerieren, schritt10, false)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Nummerieren, tabelliert, true)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
