// The pictures after the reference pocket (a 50 x 30 x 10 mm pocket with a
// 10 mm end mill in 2.5 mm levels on the 120 x 100 x 80 block): the full
// redraw at the end of a run, and the redraw the window makes after one step.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cli/Elementlauf.h"
#include "cli/Programmquelle.h"
#include "controller/Steuerung.h"

namespace {

using namespace tessaro;

std::string Zahl(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%.3f", v);
  return t;
}

// The reference pocket in machine coordinates (top face at Z 80), zig-zag and finishing pass.
std::vector<std::string> Referenztasche() {
  const double r = 5, x0 = 35 + r, x1 = 85 - r, y0 = 35 + r, y1 = 65 - r;
  std::vector<std::string> p = {"T1 M6", "S12000 M3", "G0 Z85",
                                "G0 X" + Zahl(x0) + " Y" + Zahl(y0)};
  for (int k = 1; k <= 4; ++k) {
    p.push_back("G0 X" + Zahl(x0) + " Y" + Zahl(y0));
    p.push_back("G1 Z" + Zahl(80 - 2.5 * k) + " F150");
    std::vector<double> ys;
    for (double y = y0; y < y1 - 1e-9; y += 8) ys.push_back(y);
    ys.push_back(y1);
    int d = 1;
    for (std::size_t i = 0; i < ys.size(); ++i, d = -d) {
      if (i) p.push_back("G1 Y" + Zahl(ys[i]) + " F600");
      p.push_back("G1 X" + Zahl(d > 0 ? x1 : x0) + " F600");
    }
    p.insert(p.end(), {"G1 X" + Zahl(x0) + " Y" + Zahl(y0), "G1 X" + Zahl(x1), "G1 Y" + Zahl(y1),
                       "G1 X" + Zahl(x0), "G1 Y" + Zahl(y0), std::string("G0 Z85")});
  }
  p.insert(p.end(), {"M5", "M30"});
  return p;
}

struct Tasche {
  explicit Tasche(Fenstergroesse groesse) {
    OffenesProgramm prog;
    prog.zeilen = Referenztasche();
    quelle.programme.push_back(prog);
    st = std::make_unique<Steuerung>(quelle);
    st->einrichtung.Werkzeugtabelle[1] = {"1", "3", "2,5", "0,9", "Schaftfräser", "10", "50",
                                          "0", "0", "4",   "",    "12,5",         "9"};
    Simulieren(*st, StandardSatzGrenze, groesse);
    if (quelle.fehler) {
      std::fprintf(stderr, "Referenztasche: %s\n", quelle.fehler->meldung.c_str());
      std::abort();
    }
  }
  Programmquelle quelle;
  std::unique_ptr<Steuerung> st;
};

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
