// Rebuilding the tool rasters for a new orientation, as every swivel step does,
// and building the blank at each window size.

#include <benchmark/benchmark.h>

#include "cli/Programmquelle.h"
#include "controller/Steuerung.h"
#include "controller/simulation/Werkzeugtabelle.h"

namespace {

using namespace tessaro;

// The blank of the setup (by default the 120 x 100 x 80 block) at window size `groesse`.
void Werkstueck(Steuerung& st, Fenstergroesse groesse) {
  st.werkstueck.SetzeFenster(LayoutFuer(groesse));
  st.werkstueck.BaueWerkstueck();
}

void WerkzeugNeuOrientiert(benchmark::State& state) {
  Programmquelle quelle;
  Steuerung st(quelle);
  Werkstueck(st, static_cast<Fenstergroesse>(state.range(0)));
  // A 10 mm end mill as tool 5.
  st.einrichtung.Werkzeugtabelle[5] = {"5", "3", "2.5", "0.9", "", "10", "", "", "", "4", "", "", ""};
  st.technologie.werkzeug = {5, 2, 5.0, 4};
  int schritt = 0;
  for (auto _ : state) {
    const double winkel = (schritt++ % 45) * 2.0;  // a new orientation every time
    benchmark::DoNotOptimize(st.werkzeugraster.BaueWerkzeug(0, winkel, 0, 0, winkel / 2));
  }
  state.counters["PixelProMm"] = st.voxelfeld.PixelProMm;
}
BENCHMARK(WerkzeugNeuOrientiert)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// Block, and a tube along Z of 100 mm with a 60 mm bore, 80 mm high.
void RohteilBauen(benchmark::State& state) {
  Programmquelle quelle;
  Steuerung st(quelle);
  if (state.range(1) == 1) {
    auto& r = st.einrichtung.rohteil;
    r.RohForm = 1;
    r.Mass1 = "100";
    r.Mass2 = "60";
    r.Mass3 = "80";
  }
  for (auto _ : state) Werkstueck(st, static_cast<Fenstergroesse>(state.range(0)));
  state.counters["MB"] = static_cast<double>(st.voxelfeld.GroesseInBytes()) / 1e6;
}
BENCHMARK(RohteilBauen)
    ->ArgsProduct({{0, 2, 3}, {0, 1}})
    ->ArgNames({"Groesse", "Rohr"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
