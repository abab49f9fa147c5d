// A long contour under tool radius compensation: outer corners rolled round,
// inner corners between lines, a line and an arc and two arcs cut back,
// through interpretation, contour completion, compensation and the transform.

#include <string>
#include <vector>

#include "Elementrate.h"

namespace {

using namespace tessaro;

// Six blocks per 40 mm: two bumps meeting in a valley, then a slot.
std::vector<std::string> Korrekturprogramm(int saetze) {
  std::vector<std::string> p = {"F500 S1000 M3", "G0 X-10 Y-10 Z2", "G1 Z-2", "G41 G45 D5 X0 Y0"};
  for (int a = 0; p.size() < static_cast<std::size_t>(saetze) + 4; a += 40) {
    auto x = [&](int d) { return " X" + std::to_string(a + d); };
    p.push_back("G1" + x(10) + " Y0");
    p.push_back("G2" + x(20) + " Y0 R5.7735");
    p.push_back("G2" + x(30) + " Y0 R5.7735");
    p.push_back("G1" + x(30) + " Y-10");
    p.push_back("G1" + x(40) + " Y-10");
    p.push_back("G1" + x(40) + " Y0");
  }
  p.insert(p.end(), {"G40 G46 D5", "G0 Z50", "M30"});
  return p;
}

void Radiuskorrektur(benchmark::State& state) {
  ElementrateMessen(state, "KORREKTUR.NC5", Korrekturprogramm(static_cast<int>(state.range(0))));
}

BENCHMARK(Radiuskorrektur)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
