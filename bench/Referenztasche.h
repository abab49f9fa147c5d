#pragma once
// The reference pocket of the simulation benchmarks (a 50 x 30 x 10 mm pocket
// with a 10 mm end mill in 2.5 mm levels on the 120 x 100 x 80 block, as
// /work/shared/bench/reference_pocket.py writes it), simulated headless at a
// window size; the benchmarks measure what comes after the run.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cli/Elementlauf.h"
#include "cli/Programmquelle.h"
#include "controller/Steuerung.h"

namespace tessaro {

inline std::string Zahl(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%.3f", v);
  return t;
}

// The reference pocket in machine coordinates (top face at Z 80), zig-zag and finishing pass.
inline std::vector<std::string> Referenztasche() {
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

}  // namespace tessaro
