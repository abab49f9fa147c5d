// A long contour of lines and arcs with a rounding at every corner, through
// interpretation, contour completion, compensation and the transform.

#include <string>
#include <vector>

#include "Elementrate.h"

namespace {

using namespace tessaro;

// Four blocks per step: right, up, an arc over the top, down; every corner rounded.
std::vector<std::string> Konturprogramm(int saetze) {
  std::vector<std::string> p = {"G54", "T3", "F500 S1000 M3", "G0 X0 Y0 Z2", "G1 Z-2"};
  for (int i = 0; p.size() < static_cast<std::size_t>(saetze) + 5; ++i) {
    const std::string x = std::to_string(20 * i);
    const std::string x10 = std::to_string(20 * i + 10), x20 = std::to_string(20 * i + 20);
    p.push_back("G1 X" + x10 + " Y0 RN2");
    p.push_back("G1 X" + x10 + " Y10 RN1");
    p.push_back("G2 X" + x20 + " Y10 I5 J-5 RN1");
    p.push_back("G1 X" + x20 + " Y0 RN2");
  }
  p.push_back("M30");
  return p;
}

void Kontur(benchmark::State& state) {
  ElementrateMessen(state, "KONTUR.NC5", Konturprogramm(static_cast<int>(state.range(0))));
}

BENCHMARK(Kontur)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
