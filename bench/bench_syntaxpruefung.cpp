// Syntax check speed: straight-line programs, loops and jumps in long programs.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/Programmquelle.h"
#include "controller/Steuerung.h"

namespace {

using namespace tessaro;

// Mixed G0/G1 moves with feeds, parameters and formulas.
std::vector<std::string> Geradeaus(int bloecke) {
  std::vector<std::string> p = {"N10 G90 G54", "P1=2.5", "P2=10"};
  for (int i = 0; static_cast<int>(p.size()) < bloecke - 1; ++i) {
    switch (i % 4) {
      case 0: p.push_back("N" + std::to_string(20 + i) + " G0 X" + std::to_string(i % 100) + " Y5 Z2"); break;
      case 1: p.push_back("G1 Z-1.5 F" + std::to_string(100 + i % 50)); break;
      case 2: p.push_back("G1 X=(P1*" + std::to_string(i % 7) + "+P2) Y=P2"); break;
      default: p.push_back("P1=P1+0.5"); break;
    }
  }
  p.push_back("M30");
  return p;
}

// Checks a program once per iteration and reports interpreted blocks per second.
void Pruefen(benchmark::State& state, std::vector<std::string> programm, double bloecke) {
  Programmquelle q;
  q.programme.push_back({"BENCH.NC5", std::move(programm), {}, true, "00"});
  q.antworten = [](FrageArt) { return Antwort::Nein; };  // loops run to their end
  Steuerung st(q);
  for (auto _ : state) {
    q.fehler.reset();
    q.ergebnis.reset();
    st.pruefung.SpeedBtn_SyntaxPrClick();
    if (q.fehler) state.SkipWithError(q.fehler->meldung.c_str());
  }
  state.counters["Saetze/s"] =
      benchmark::Counter(bloecke, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Geradeaus(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Pruefen(state, Geradeaus(n), n);
}
BENCHMARK(BM_Geradeaus)->Arg(200'000)->Unit(benchmark::kMillisecond);

void BM_WhileSchleife(benchmark::State& state) {
  const int durchlaeufe = static_cast<int>(state.range(0)) / 4;
  Pruefen(state,
          {"P1=0", "WHILE (P1 LT " + std::to_string(durchlaeufe) + ") DO1", "G1 X=(P1*0.01) F100",
           "G0 Y5", "P1=P1+1", "END1", "M30"},
          durchlaeufe * 4.0);
}
BENCHMARK(BM_WhileSchleife)->Arg(200'000)->Unit(benchmark::kMillisecond);

// A backward jump over a 100,000-line program, taken many times.
void BM_SprungInLangemProgramm(benchmark::State& state) {
  std::vector<std::string> p = {"P1=0", "N10 P1=P1+1"};
  for (int i = 0; i < 100'000; ++i) p.push_back("N" + std::to_string(100 + i) + " G1 X1");
  p.push_back("IF (P1 LT 20) GOTO 10");
  p.push_back("M30");
  Pruefen(state, p, 20.0 * 100'002);
}
BENCHMARK(BM_SprungInLangemProgramm)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
