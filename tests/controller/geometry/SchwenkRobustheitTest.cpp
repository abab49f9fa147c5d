// Absurd swivels end with a message or run through, never with a crash, a
// hang, a flood of elements or a coordinate that is not a number.

#include <gtest/gtest.h>

#include <cmath>

#include "cli/Elementlauf.h"
#include "controller/geometry/Drehmatrix.h"
#include "controller/language/FehlerKatalog.h"
#include "support/Pipeline.h"

namespace tessaro::test {
namespace {

// One robustness case: the program, the exact result text Simuliere must report, and the value
// written into KinematikIndex before the run; it is 3 unless a case gives 0.
struct Fall {
  const char* name;
  std::vector<std::string> programm;
  std::string ergebnis;
  int kinematik = 3;
};

// Each result is matched exactly as "kind: text @block", with blocks counted from 1. In
// UnendlichDurchSummieren, 1.7e308 on its own is finite, but under G91 the second incremental move
// would sum to about 3.4e308. That is past the double range, so the error lands on block 4.
TEST(SchwenkRobustheit, EndetMitMeldungUndNurEndlichenKoordinaten) {
  const std::vector<Fall> faelle = {
      {"RiesigerRaumwinkel", {"G55", "G17 AM(10^9) H3", "G1 X1 Y1 Z1", "M30"}, "ok"},
      {"RiesigeSchnittwinkel", {"G55", "G17 AS(10^9) BS(10^12)", "G1 X1 Y1 Z1", "M30"}, "ok"},
      {"RiesigerRelativwinkel", {"G55", "G16 AR(10^300) H0", "G1 X1 Y1 Z1", "M30"}, "ok"},
      {"RiesigerAchswinkel", {"G1 X1 A(10^9)", "M30"}, "error: A" + K(16) + " @1"},
      {"GegenlaeufigRiesig", {"P1=10^300", "G55", "G1 X1 A(P1) C(-P1)", "M30"}, "ok", 0},
      {"UnendlichDurchSummieren",
       {"P1=10^308*1.7", "G91", "G1 A(P1) C(-P1)", "G1 A(P1) C(-P1)", "M30"},
       "error: A" + K(16) + " @4",
       0},
      {"WurzelAusNegativem",
       {"G55", "G17 AM(SQRT(-1))", "M30"},
       "error: SQRT-Argument darf nicht negativ sein. @2"},
      {"PunkteJenseitsDesRechenbaren",
       {"P1=10^308*1.7", "G55", "G17 XD(P1) YD0 ZD0 XE(-P1) YE0 ZE0 XF0 YF1 ZF0", "M30"},
       "error: Koordinatenwert ist zu groß oder nicht berechenbar. @3"},
      {"RiesigePunkte",
       {"G55", "G17 XD0 YD0 ZD0 XE(10^300) YE0 ZE0 XF0 YF(10^300) ZF0", "G1 X1", "M30"},
       "ok"},
      {"WinzigeVektoren",
       {"G55", "G17 XB(10^-300) YB0 ZB0 XN0 YN0 ZN(10^-300)", "G1 X1", "M30"},
       "ok"},
  };
  for (const Fall& f : faelle) {
    // A fresh Lauf per case, so no swivel or parameter state carries over from the case before.
    Lauf l(f.programm);
    l.st->einrichtung.kinematik.KinematikIndex = f.kinematik;
    const Elementfolge e = Simuliere(l);
    EXPECT_EQ(e.ergebnis, f.ergebnis) << f.name;
    // Every element that was emitted is checked, including those of runs that end with an error.
    for (const auto& m : e.elemente)
      for (int i = 1; i <= 8; ++i) {
        // Indices 1 to 8 are checked in both the machine and the workpiece coordinates.
        EXPECT_TRUE(std::isfinite(m.Koord[i])) << f.name;
        EXPECT_TRUE(std::isfinite(m.WkstKoord[i])) << f.name;
      }
  }
}

// 100,000 turns of 10° about the system's own X: the matrix is rebuilt from
// its angles at every turn and must not drift.
TEST(SchwenkRobustheit, HunderttausendSchwenks) {
  std::vector<std::string> programm = {"G55"};
  // 100,000 blocks of 10° add up to 1,000,000°.
  for (int i = 0; i < 100000; ++i) programm.push_back("G16 AR10");
  programm.push_back("G1 X0 Y10 Z0");
  programm.push_back("M30");
  Lauf l(programm);
  std::size_t elemente = 0;
  TMaschinenElement letzte;
  ElementeLaufen(*l.st, StandardSatzGrenze, [&](const TMaschinenElement& e) {
    ++elemente;
    if (e.Art == 'G' && e.Nummer == 1) letzte = e;
  });
  EXPECT_EQ(l.Ergebnis(), "nichts");
  // The count is pinned exactly, so a swivel block that emitted an extra element would change it.
  EXPECT_EQ(elemente, 100003u);
  // 1000000 % 360 = 280, so the expected point is (0, 10, 0) turned once by 280° about X.
  const Vektor3 erwartet = Drehen(ElementarX(1000000 % 360), {0, 10, 0});
  // The machine Y carries the G55 offset of 50. The 1e-6 tolerance after 100,000 rebuilds is what
  // shows there is no drift.
  EXPECT_NEAR(letzte.Koord[2], erwartet[1] + 50, 1e-6);
  EXPECT_NEAR(letzte.Koord[3], erwartet[2], 1e-6);
}

}  // namespace
}  // namespace tessaro::test
