// Swivelled planes in a long program: G17 and G16 blocks of every kind, each
// followed by motions, through interpretation, the compensation stage (where
// the swivels are executed) and the transform.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/Elementlauf.h"
#include "cli/Programmquelle.h"

namespace {

using namespace tessaro;

std::vector<std::string> Schwenkprogramm(int schwenks) {
  const char* ebenen[] = {"G17 AS30 BS20", "G16 CR15", "G17 AM20 H0", "G16 AR10 BR5 H1",
                          "G17 XB1 YB1 ZB0 XN0 YN-1 ZN1", "G16 BM-10"};
  std::vector<std::string> p = {"G55", "T3", "F500 S1000 M3", "G0 X0 Y0 Z2"};
  for (int i = 0; i < schwenks; ++i) {
    const std::string x = std::to_string(i % 40);
    p.push_back(ebenen[i % 6]);
    p.push_back("G1 X" + x + " Y0 Z-1");
    p.push_back("G1 X" + x + " Y10");
  }
  p.push_back("M30");
  return p;
}

void Schwenken(benchmark::State& state) {
  Programmquelle quelle;
  OffenesProgramm h;
  h.pfad = "SCHWENKEN.NC5";
  h.zeilen = Schwenkprogramm(static_cast<int>(state.range(0)));
  quelle.programme.push_back(std::move(h));
  Steuerung st(quelle);
  std::int64_t elemente = 0;
  for (auto _ : state) {
    ElementeLaufen(st, StandardSatzGrenze, [&](const TMaschinenElement& e) {
      benchmark::DoNotOptimize(e.Koord[1]);
      ++elemente;
    });
    if (quelle.fehler) state.SkipWithError(quelle.fehler->meldung.c_str());
  }
  state.counters["Elemente/s"] =
      benchmark::Counter(static_cast<double>(elemente), benchmark::Counter::kIsRate);
  state.counters["Elemente"] = static_cast<double>(elemente) / state.iterations();
}

BENCHMARK(Schwenken)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
