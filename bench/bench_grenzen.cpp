// How fast the hostile inputs end: a subprogram that calls itself without end
// (run as `elements` runs it), a program of a million lines, a line of a
// million characters and a formula nested ten thousand deep (syntax check).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/Elementlauf.h"
#include "cli/Programmquelle.h"
#include "controller/Steuerung.h"

namespace {

using namespace tessaro;

void BM_Selbstaufruf(benchmark::State& state) {
  Programmquelle q;
  q.programme.push_back({"MAIN.NC5", {"G22 L1", "M30"}, {}, true, "00"});
  q.programme.push_back({"UP1.NC6", {"G0 X1", "G22 L1", "M17"}, {"1"}, false, "1"});
  Steuerung st(q);
  for (auto _ : state) {
    q.fehler.reset();
    ElementeLaufen(st, StandardSatzGrenze, [](const TMaschinenElement&) {});
    if (!q.fehler) state.SkipWithError("kein Abbruch");
  }
}
BENCHMARK(BM_Selbstaufruf)->Unit(benchmark::kMillisecond);

// Checks the program once per iteration; it must end with the expected outcome.
void Pruefen(benchmark::State& state, std::vector<std::string> programm, bool fehler) {
  Programmquelle q;
  q.programme.push_back({"BENCH.NC5", std::move(programm), {}, true, "00"});
  Steuerung st(q);
  for (auto _ : state) {
    q.fehler.reset();
    q.ergebnis.reset();
    st.pruefung.SpeedBtn_SyntaxPrClick();
    if (q.fehler.has_value() != fehler)
      state.SkipWithError(q.fehler ? q.fehler->meldung.c_str() : "kein Fehler");
  }
}

void BM_MillionZeilen(benchmark::State& state) {
  std::vector<std::string> p(1'000'000, "G1 X1 Y2 F100");
  p.back() = "M30";
  Pruefen(state, std::move(p), false);
}
BENCHMARK(BM_MillionZeilen)->Unit(benchmark::kMillisecond);

void BM_MillionZeichen(benchmark::State& state) {
  std::string zeile = "G1";
  while (zeile.size() < 1'000'000) zeile += " X1";
  Pruefen(state, {zeile, "M30"}, true);
}
BENCHMARK(BM_MillionZeichen)->Unit(benchmark::kMillisecond);

void BM_Formeltiefe(benchmark::State& state) {
  Pruefen(state, {"P1=" + std::string(10'000, '(') + "1" + std::string(10'000, ')'), "M30"}, true);
}
BENCHMARK(BM_Formeltiefe)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
