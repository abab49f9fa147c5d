// The compensation stage without an active compensation: tool data from the
// table, the length offset in machine Z, and what it refuses.

#include <gtest/gtest.h>

#include "support/Pipeline.h"

namespace tessaro::test {
namespace {

struct Fall {
  const char* name;
  std::vector<std::string> programm;
  // Read at the last G1. For example, T3 TR0.5 gives 10/2 + 0.1 + 0.5 = 5.6, and G60 R1 in place
  // of TR gives 5 + 0.1 + 1 = 6.1.
  double korrRadius;  // when the last motion arrives
  // This is workpiece Z −5 plus the table's 2 for tool 3, raised further by TL or a G60 D value;
  // the workpiece Z stays −5.
  double maschinenZ;  // of the last motion, programmed at Z-5
};

TEST(KorrekturSchritt, WerkzeugdatenUndLaengenkorrektur) {
  const std::vector<Fall> faelle = {
      {"TRundVR", {"T3 TR0.5", "G1 X0 Y0 Z-5", "M30"}, 5.6, -5 + 2},
      {"TLzumVL", {"T3 TL1.5", "G1 X0 Y0 Z-5", "M30"}, 5.1, -5 + 2 + 1.5},
      {"G60ZumWerkzeug", {"T3", "G60 R1 D4", "G1 X0 Y0 Z-5", "M30"}, 6.1, -5 + 2 + 4},
      {"G60OhneWerkzeugwechselNimmtWerkzeug2",
       {"G60 D1", "G1 X0 Y0 Z-5", "M30"},
       3 + 0.2,
       -5 + 1 + 1},
      {"G53MitVL", {"T3", "G53", "G1 X0 Y0 Z-5", "M30"}, 5.1, -3},
  };
  for (const Fall& f : faelle) {
    Lauf l(f.programm);
    SetzeWerkzeug(l, 3, "10", "0.1", "2");
    SetzeWerkzeug(l, 2, "6", "0.2", "1");
    double radius = -1;
    // The callback fires for each machine element, so radius ends with the value seen at the last
    // G1. It stays −1 if no G1 arrives.
    const Elementfolge e = Simuliere(l, [&](const TMaschinenElement& m) {
      if (m.Art == 'G' && m.Nummer == 1) radius = l.st->korrektur.KorrRadius;
    });
    EXPECT_EQ(e.ergebnis, "ok") << f.name;
    EXPECT_NEAR(radius, f.korrRadius, 1e-9) << f.name;
    EXPECT_NEAR(e.LetzteBewegung().Koord[3], f.maschinenZ, 1e-9) << f.name;
    EXPECT_NEAR(e.LetzteBewegung().WkstKoord[3], -5, 1e-9) << f.name;
  }
}

TEST(KorrekturSchritt, LaufFehler) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> faelle = {
      {{"G0 X0 Y0", "T9", "G1 X5", "M30"}, "error: T9 ist nicht im Werkzeugspeicher vorhanden. @2"},
      {{"G0 X0 Y0", "T25", "G1 X5", "M30"}, "error: T25ist nicht in der Werkzeugliste! @2"},
  };
  // Elements may come only from the G0 line (Zeile 0), so the refused T block and the G1 after it
  // must yield nothing.
  for (const auto& [programm, ergebnis] : faelle) {
    const Elementfolge e = Simuliere(programm);
    EXPECT_EQ(e.ergebnis, ergebnis) << programm[1];
    // Nothing behind the refused element reaches the simulation.
    for (const auto& m : e.elemente) EXPECT_LT(m.Zeile, 1) << programm[1];
  }
}

struct Technik {
  std::vector<std::string> programm;
  double n, vc, vf, f;
};

TEST(KorrekturSchritt, TechnologiewerteWieDieSimulation) {
  const double pi = 3.14159265358979323846;
  // vc = π·d·n/1000 with d = 10 from tool 3, which gives 31.4 at n 1000. Under G95, vf = f·n =
  // 100. Under G96, n = vc·1000/(π·d) ≈ 3183.1, written via 1000/(2π) = 159.15494. Without a tool
  // and S, the three derived values are expected as −0.001.
  const std::vector<Technik> faelle = {
      {{"T3", "S1000 F200", "M30"}, 1000, 0.002 * pi * 5 * 1000, 200, 0.2},
      {{"T3", "G95", "S1000 F0.1", "M30"}, 1000, 0.002 * pi * 5 * 1000, 100, 0.1},
      {{"T3", "G96", "S100 F300", "M30"},
       100 * 159.15494 / 5,
       100,
       300,
       300 / (100 * 159.15494 / 5)},
      {{"F200", "M30"}, -0.001, -0.001, 200, -0.001},
  };
  for (const Technik& t : faelle) {
    Lauf l(t.programm);
    SetzeWerkzeug(l, 3, "10", "0", "0");
    Simuliere(l);
    const Technologie& tech = l.st->technologie;
    EXPECT_NEAR(tech.Drehzahl, t.n, 1e-9) << t.programm[1];
    EXPECT_NEAR(tech.Schnittgeschwindigkeit, t.vc, 1e-9) << t.programm[1];
    EXPECT_NEAR(tech.VorschubMin, t.vf, 1e-9) << t.programm[1];
    EXPECT_NEAR(tech.VorschubUmdr, t.f, 1e-9) << t.programm[1];
  }
}

}  // namespace
}  // namespace tessaro::test
