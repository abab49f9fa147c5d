// Degenerate and absurd geometry ends with a message, never with a crash,
// a hang or a coordinate that is not a number.

#include <gtest/gtest.h>

#include <cmath>

#include "cli/Elementlauf.h"
#include "support/Pipeline.h"

namespace tessaro::test {
namespace {

struct Fall {
  const char* name;
  std::vector<std::string> programm;
  std::string ergebnis;
  std::vector<std::string> g54 = {};
};

TEST(UnsinnigeGeometrie, EndetMitMeldungUndNurEndlichenKoordinaten) {
  const std::vector<Fall> faelle = {
      {"UeberlaufDurchDrehung",
       {"P1=10^308*1.7", "G54", "G1 X(P1) Y(P1) Z0", "M30"},
       "error: Koordinatenwert ist zu groß oder nicht berechenbar. @3",
       {"0", "0", "0", "0", "0", "45"}},
      {"RiesigeEcke", {"P1=10^300", "G0 X0 Y0", "G1 X(P1) Y0 RN5", "G1 X(P1) Y(P1)", "M30"}, "ok"},
      {"NullGeradenMitRN",
       {"G0 X0 Y0", "G1 X0 Y0 RN2", "G1 X0 Y0", "G1 X5 Y5", "M30"},
       "error: Eckenverrundung mit \"RN\" ist unmöglich, wenn die Schenkellänge = 0 ist !! @2"},
      {"WurzelAusNegativem",
       {"P1=SQRT(-1)", "G1 X(P1)", "M30"},
       "error: SQRT-Argument darf nicht negativ sein. @1"},
      {"KreisMitRadiusNull", {"G0 X10 Y0", "G1 X10 Y0 RN2", "G2 X10 Y0 I0 J0", "M30"}, "ok"},
      {"WinzigesRN", {"G0 X0 Y0", "G1 X10 Y0 RN0.000000001", "G1 X10 Y10", "M30"}, "ok"},
      {"RNAufBogenRiesig",
       {"G0 X0 Y0", "G1 X50 Y0 RN1000", "G2 X70 Y0 I10 J0", "M30"},
       "error: RN-Verrundungsradius ist zu groß, bzw. Gerade ist zu klein. @2"},
      {"TabellenzelleUnendlich",
       {"G0 X0 Y0 Z0", "G54", "G1 X1 Y1 Z1", "M30"},
       "ok",
       {"inf", "nan", "0", "1e999"}},
      {"WinkelFastParallel", {"G0 X0 Y0", "G1 AS45", "G1 AS45.00001", "G1 X20 Y0", "M30"}, "ok"},
  };
  for (const Fall& f : faelle) {
    Lauf l(f.programm);
    SetzeNullpunkt(l, 1, f.g54);
    const Elementfolge e = Simuliere(l);
    EXPECT_EQ(e.ergebnis, f.ergebnis) << f.name;
    for (const auto& m : e.elemente)
      for (int i = 1; i <= 8; ++i) {
        EXPECT_TRUE(std::isfinite(m.Koord[i])) << f.name;
        EXPECT_TRUE(std::isfinite(m.WkstKoord[i])) << f.name;
      }
  }
}

TEST(UnsinnigeGeometrie, EndlosschleifeEndetAnDerSatzgrenze) {
  Lauf l({"N10 G1 X1", "G1 X2", "GOTO 10", "M30"});
  std::size_t n = 0;
  ElementeLaufen(*l.st, 5000, [&](const TMaschinenElement&) { ++n; });
  EXPECT_EQ(
      l.Ergebnis().rfind("error: Endlosschleife durch G22, G23, G29 bzw. WHILE oder GOTO ?", 0), 0u)
      << l.Ergebnis();
  EXPECT_GT(n, 1000u);
}

}  // namespace
}  // namespace tessaro::test
