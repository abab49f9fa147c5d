// The pictures after the reference pocket (a 50 x 30 x 10 mm pocket with a
// 10 mm end mill in 2.5 mm levels on the 120 x 100 x 80 block): the full
// redraw at the end of a run, and the redraw the window makes after one step.

#include <benchmark/benchmark.h>

#include "Referenztasche.h"

namespace {

using namespace tessaro;

// arg 0: caches as after the blank build (a headless run); 1: as the last redraw left them.
void BildNeuGanz(benchmark::State& state) {
  Tasche t(Fenstergroesse::Gross);
  Schraegansicht& s = t.st->bilder.schraeg;
  const Voxelfeld& f = t.st->voxelfeld;
  if (state.range(0) == 1) s.BildNeuGanz();
  Tiefenspeicher start = s.TiefeVorn;
  if (state.range(0) == 0) start.Setzen(f.BildBreite, f.BildHoehe, 1);
  for (auto _ : state) {
    state.PauseTiming();
    s.TiefeVorn = start;
    state.ResumeTiming();
    s.BildNeuGanz();
  }
  state.counters["Pixel"] = double(f.BildBreite + 1) * (f.BildHoehe + 1);
}
BENCHMARK(BildNeuGanz)->Arg(0)->Arg(1)->ArgName("warm")->Unit(benchmark::kMillisecond);

// One step of the tool inside the pocket, then the redraw of the swept
// rectangle with the tool composed over it.
void NeuzeichnenEinSchritt(benchmark::State& state) {
  Tasche t(Fenstergroesse::Gross);
  Steuerung& st = *t.st;
  st.bilder.Aktualisieren();
  const Voxelpunkt mitte = st.abtrag.VoxelAus({60, 50, 75});
  st.abtrag.WkzPos = mitte;
  int schritt = 0;
  for (auto _ : state) {
    st.abtrag.WkzPos[0] = mitte[0] + (schritt++ & 1);
    st.bilder.Schritt(st.abtrag.WkzPos);
    st.bilder.Neuzeichnen();
  }
  state.counters["Werkzeugpixel"] =
      double(st.bilder.werkzeug.WerkzeugBild.Breite()) * st.bilder.werkzeug.WerkzeugBild.Hoehe();
}
BENCHMARK(NeuzeichnenEinSchritt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
