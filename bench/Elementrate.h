#pragma once
// Runs a generated main program through all four stages as `elements` does
// and reports the elements per second that reach the simulation queue.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "cli/Elementlauf.h"
#include "cli/Programmquelle.h"

namespace tessaro {

// `einrichten` may change the setup (tools, zero points) before the runs.
inline void ElementrateMessen(benchmark::State& state, const char* datei,
                              std::vector<std::string> zeilen,
                              const std::function<void(Steuerung&)>& einrichten = {}) {
  Programmquelle quelle;
  OffenesProgramm h;
  h.pfad = datei;
  h.zeilen = std::move(zeilen);
  quelle.programme.push_back(std::move(h));
  Steuerung st(quelle);
  if (einrichten) einrichten(st);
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

}  // namespace tessaro
