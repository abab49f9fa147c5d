// A pitch circle of 10,000 deep holes (G83 with chip removal) expanded hole by
// hole and run through interpretation, compensation and the transform.

#include <string>
#include <vector>

#include "Elementrate.h"

namespace {

using namespace tessaro;

void Lochkreis(benchmark::State& state) {
  const std::string n = std::to_string(state.range(0));
  ElementrateMessen(state, "LOCHKREIS.NC5",
                    {"G54", "T2", "F100 S1000 M3", "G0 X0 Y0 Z20",
                     "G83 V1 ZI-20 D4 DR1 DM2", "G77 I0 J0 Z2 R200 AN0 AP359.964 O" + n,
                     "G0 Z50", "M30"});
}

BENCHMARK(Lochkreis)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
