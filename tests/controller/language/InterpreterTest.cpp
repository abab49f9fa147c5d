/*
 * Tests how the interpreter takes blocks. It covers which words strict mode accepts compared with
 * the looser mode, the order in which a block's words come out as path elements, and mirroring and
 * scaling applied when motions are emitted. It also covers messages for a cycle never called and
 * for parameters never seen. Results are test::Pruefe texts: "ok", or "error:" or "warning:" with
 * messages joined by "|" and the 1-based line after "@".
 */
#include <gtest/gtest.h>

#include "controller/language/FehlerKatalog.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

struct Programmfall {
  std::vector<std::string> programm;
  // true selects strict checking, false the looser mode.
  bool streng;
  std::string ergebnis;
};

// Takes a whole table of cases. The inner call is qualified because this overload would otherwise
// hide the helper of the enclosing namespace.
void Pruefe(const std::vector<Programmfall>& faelle) {
  for (const auto& f : faelle) {
    std::string name;
    for (const auto& z : f.programm) name += z + " | ";
    EXPECT_EQ(test::Pruefe(f.programm, f.streng), f.ergebnis) << name;
  }
}

TEST(InterpreterTest, DispatchesWordsByStrictness) {
  // The strictness flag decides several outcomes: M10, M98, G20 and G43 pass only in the looser
  // mode. Reading an unassigned parameter is an error in X=P3 but only a warning in the bracketed
  // X=(P3). A doubled X yields two messages joined by "|". A program without M30 fails at its last
  // line.
  Pruefe({
      {{"G1 X10 Y10 F100", "M30"}, true, "ok"},
      {{"X10", "M30"}, true, "error: X10" + Katalog(17) + " @1"},
      {{"X10", "M30"}, false, "error: X10" + Katalog(17) + Katalog(23) + " @1"},
      {{"G1 X10", "Y20", "M30"}, true, "ok"},
      {{"M10", "M30"}, true, "error: M10" + Katalog(143) + " @1"},
      {{"M10", "M30"}, false, "ok"},
      {{"M98", "M30"}, true, "error: M98" + Katalog(69) + " @1"},
      {{"M98", "M30"}, false, "ok"},
      {{"G20", "M30"}, true, "error: G20" + Katalog(143) + " @1"},
      {{"G20", "M30"}, false, "ok"},
      {{"G35", "M30"}, false, "error: G35" + Katalog(69) + " @1"},
      {{"G51", "M30"}, true, "error: G51" + Katalog(15) + " @1"},
      {{"G123 X5", "M30"}, true, "error: G123" + Katalog(97) + " @1"},
      {{"G67 SK2 Q4", "M30"}, true, "error: " + Katalog(74) + " @1"},
      {{"G54 X10", "M30"}, true, "error: G54-Befehl in separate Beehlszeile setzen! @1"},
      {{"G60", "M30"}, true, "error: " + Katalog(93) + " @1"},
      {{"G43 Z5 H1", "M30"}, true, "error: G43" + Katalog(143) + " @1"},
      {{"G43 Z5 H1", "M30"}, false, "ok"},
      {{"P1=5", "G1 X=P1", "M30"}, true, "ok"},
      {{"P57", "M30"}, true, "error: Falsche Wertzuweisung an P57 @1"},
      {{"P10000=5", "M30"}, true, "error: Undefinierter Parameter.  P10000 @1"},
      {{"G1 X=P3", "M30"}, true, "error: P3" + Katalog(127) + " @1"},
      {{"G1 X=(P3)", "M30"}, true, "warning: P3" + Katalog(127) + " @1"},
      {{"N10", ";Kommentar", "", "   ", "M30"}, true, "ok"},
      {{"O1234", "M30"}, true, "ok"},
      {{"G1 X10", "N90 G0 Z100 M30"}, true, "ok"},
      {{"G1 X10"}, true, "error: " + Katalog(170) + " @1"},
      {{"G1 X10 X20", "M30"}, true, "error: X10" + Katalog(17) + "|" + Katalog(34) + " @1"},
      {{"G4 U3", "M30"}, true, "ok"},
      {{"G4", "M30"}, true, "error: " + Katalog(107) + " @1"},
      {{"G4 U3 X5", "M30"}, true, "error: X5" + Katalog(17) + " @1"},
      {{"T1 TR0.5 TL1", "M30"}, true, "ok"},
      {{"G66 X", "G66", "M30"}, true, "ok"},
      // Blocks of 256 characters and more are refused whole; the message loses its middle.
      {{std::string(300, 'X'), "M30"},
       true,
       "error: " + std::string(65, 'X') + "ässt sich nicht auflösen.  G-Befehl erforderlich?  @1"},
  });
}

TEST(InterpreterTest, ImmediateWordsComeBeforeTheMotion) {
  Lauf l({"G1 X10 F100 M3", "M30"});
  // The first elements come out in the order M before F before the G1 motion, even though the
  // block lists G1 first. M30 is the last element.
  const auto e = l.Elemente();
  ASSERT_GE(e.size(), 3u);
  EXPECT_EQ(e[0].Art, 'M');
  EXPECT_EQ(e[0].Nummer, 3);
  EXPECT_EQ(e[1].Art, 'F');
  EXPECT_DOUBLE_EQ(e[1].Wert, 100.0);
  EXPECT_EQ(e[2].Art, 'G');
  EXPECT_EQ(e[2].Nummer, 1);
  EXPECT_EQ(e.back().Art, 'M');
  EXPECT_EQ(e.back().Nummer, 30);
}

TEST(InterpreterTest, MirroringAndScalingApplyWhenEmitted) {
  // G66 X mirrors in X, so the arc to X20 with I10 comes out at X-20 and I-10. A bare G66 ends the
  // mirroring. G67 SK2 Q2 then doubles only X and Y, so X5 Y5 Z5 becomes 10, 10, 5. Koord[1..3]
  // hold X, Y, Z and Koord[4] holds I.
  Lauf l({"G0 X0 Y0", "G66 X", "G2 X20 Y0 I10 J0", "G66", "G67 SK2 Q2", "G1 X5 Y5 Z5", "M30"});
  const auto e = l.Elemente();
  std::vector<TBahnElement> bewegung;
  for (const auto& x : e)
    if (x.Art == 'G' && x.Nummer < 4) bewegung.push_back(x);
  ASSERT_EQ(bewegung.size(), 3u);
  EXPECT_EQ(bewegung[1].Nummer, 3);  // mirrored in X alone: G2 becomes G3
  EXPECT_DOUBLE_EQ(bewegung[1].Koord[1], -20.0);
  EXPECT_DOUBLE_EQ(bewegung[1].Koord[4], -10.0);
  EXPECT_DOUBLE_EQ(bewegung[2].Koord[1], 10.0);  // Q2 scales X and Y only
  EXPECT_DOUBLE_EQ(bewegung[2].Koord[2], 10.0);
  EXPECT_DOUBLE_EQ(bewegung[2].Koord[3], 5.0);
}

TEST(InterpreterTest, CycleDefinedButNeverCalledIsReportedAtItsLine) {
  // G81 defines a cycle. With no G79 calling it, the error is placed on the G81 line, not at the
  // end of the program.
  EXPECT_EQ(test::Pruefe({"G0 X0 Y0", "G81 ZA-10 V2", "G0 Z50", "M30"}),
            "error: " + Katalog(71) + " @2");
  EXPECT_EQ(test::Pruefe({"G81 ZA-10 V2", "G79 X10 Y10", "M30"}), "ok");
}

TEST(InterpreterTest, CheckWithoutSimulationWarnsAboutParametersItNeverSaw) {
  Lauf l({"G1 X=(P5)", "M30"});
  // With a check alone, no value of P5 was ever seen, and the bracketed read only warns.
  l.Pruefen();
  EXPECT_EQ(l.Ergebnis(), "warning: P5" + Katalog(127) + " @1");
}

}  // namespace
}  // namespace tessaro::test
