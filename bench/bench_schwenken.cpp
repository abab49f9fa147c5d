// Swivelled planes in a long program: G17 and G16 blocks of every kind, each
// followed by motions, through interpretation, the compensation stage (where
// the swivels are executed) and the transform.

#include <string>
#include <vector>

#include "Elementrate.h"

namespace {

using namespace tessaro;

std::vector<std::string> Schwenkprogramm(int schwenks) {
  const char* ebenen[] = {
      "G17 AS30 BS20", "G16 CR15", "G17 AM20 H0", "G16 AR10 BR5 H1", "G17 XB1 YB1 ZB0 XN0 YN-1 ZN1",
      "G16 BM-10"};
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
  ElementrateMessen(state, "SCHWENKEN.NC5", Schwenkprogramm(static_cast<int>(state.range(0))));
}

BENCHMARK(Schwenken)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
