// A 200 x 150 mm pocket 30 mm deep, roughed and finished with a 2 mm cutter
// in levels of 0.5 mm, expanded loop by loop through all four stages.

#include "Elementrate.h"

namespace {

using namespace tessaro;

void Rechtecktasche(benchmark::State& state) {
  ElementrateMessen(state, "TASCHE.NC5",
                    {"G54", "T1", "F100 S1000 M3", "G0 X0 Y0 Z20",
                     "G72 LP200 BP150 D0.5 V1 ZI-30 H14", "G79 Z2", "G0 Z50", "M30"},
                    [](Steuerung& st) { st.einrichtung.Werkzeugtabelle[1][5] = "2"; });
}

BENCHMARK(Rechtecktasche)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
