// Degenerate and absurd geometry and swivels end with a message, never with a
// crash, a hang, a flood of elements or a coordinate that is not a number.

#include <gtest/gtest.h>

#include "cli/Elementlauf.h"
#include "controller/geometry/Drehmatrix.h"
#include "controller/language/FehlerKatalog.h"
#include "support/Pipeline.h"

namespace tessaro::test {
namespace {

// As in the swivel cases, plus the zero-point table entry 1; the empty default leaves it unset.
struct Fall {
  const char* name;
  std::vector<std::string> programm;
  std::string ergebnis;
  std::vector<std::string> g54 = {};
  int kinematik = 3;
};

// In UeberlaufDurchDrehung, X = Y = 1.7e308 turned by the table's C 45 gives a component of about
// 1.7e308·√2 ≈ 2.4e308. That is beyond the double range, so block 3 reports it.
// TabellenzelleUnendlich puts inf, nan and 1e999 into table cells, yet the run must still end with
// "ok".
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
      {"RiesigerRaumwinkel", {"G55", "G17 AM(10^9) H3", "G1 X1 Y1 Z1", "M30"}, "ok"},
      {"RiesigeSchnittwinkel", {"G55", "G17 AS(10^9) BS(10^12)", "G1 X1 Y1 Z1", "M30"}, "ok"},
      {"RiesigerRelativwinkel", {"G55", "G16 AR(10^300) H0", "G1 X1 Y1 Z1", "M30"}, "ok"},
      {"RiesigerAchswinkel", {"G1 X1 A(10^9)", "M30"}, "error: A" + K(16) + " @1"},
      {"GegenlaeufigRiesig", {"P1=10^300", "G55", "G1 X1 A(P1) C(-P1)", "M30"}, "ok", {}, 0},
      {"UnendlichDurchSummieren",
       {"P1=10^308*1.7", "G55", "G91", "G1 A(P1) C(-P1)", "G1 A(P1) C(-P1)", "M30"},
       "error: A" + K(16) + " @5",
       {},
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
    Lauf l(f.programm);
    // Called on every case, with an empty list when the case gives no table.
    SetzeNullpunkt(l, 1, f.g54);
    l.st->einrichtung.kinematik.KinematikIndex = f.kinematik;
    const Elementfolge e = Simuliere(l);
    EXPECT_EQ(e.ergebnis, f.ergebnis) << f.name;
    // AllesEndlich stands in for checking every coordinate of every element by hand.
    EXPECT_TRUE(e.AllesEndlich()) << f.name;
  }
}

TEST(UnsinnigeGeometrie, EndlosschleifeEndetAnDerSatzgrenze) {
  // GOTO 10 jumps back to N10 without end, so only the limit stops the run.
  Lauf l({"N10 G1 X1", "G1 X2", "GOTO 10", "M30"});
  std::size_t n = 0;
  // 5000 is passed as the limit in place of StandardSatzGrenze.
  ElementeLaufen(*l.st, 5000, [&](const TMaschinenElement&) { ++n; });
  // rfind(…, 0) == 0 is a prefix test, so text that follows the loop message still passes.
  EXPECT_EQ(
      l.Ergebnis().rfind("error: Endlosschleife durch G22, G23, G29 bzw. WHILE oder GOTO ?", 0), 0u)
      << l.Ergebnis();
  // More than 1000 elements show that the loop really ran before it was cut off.
  EXPECT_GT(n, 1000u);
}

// 100,000 turns of 10° about the system's own X: the matrix is rebuilt from
// its angles at every turn and must not drift.
TEST(UnsinnigeGeometrie, HunderttausendSchwenksDriftenNicht) {
  std::vector<std::string> programm = {"G55"};
  // 100,000 blocks of 10° add up to 1,000,000°, and 1,000,000 % 360 = 280.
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
  // The exact count shows that no swivel block emitted more than its share.
  EXPECT_EQ(elemente, 100003u);
  const Vektor3 erwartet = Drehen(ElementarX(1000000 % 360), {0, 10, 0});
  // Machine Y carries the G55 offset of 50, and a 1e-6 tolerance after 100,000 rebuilds allows no
  // drift.
  EXPECT_NEAR(letzte.Koord[2], erwartet[1] + 50, 1e-6);
  EXPECT_NEAR(letzte.Koord[3], erwartet[2], 1e-6);
}

}  // namespace
}  // namespace tessaro::test
