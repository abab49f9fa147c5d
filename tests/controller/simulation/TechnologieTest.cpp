/*
 * Runs short programs through the simulation and checks the technology values it derives: spindle
 * speed, cutting speed and the two feeds under G94, G95 and G96, and what a tool change leaves in
 * the current tool. Each case builds a Lauf, registers the tool, simulates to M30 and compares the
 * Technologie fields to 1e-9.
 */
#include <gtest/gtest.h>

#include "support/Pipeline.h"
#include "support/Simulationsprobe.h"

namespace tessaro::test {
namespace {

// Tool 5: d = 6 mm, 4 teeth.
TEST(TechnologieTest, SpeedsAndFeedsFollowTheModes) {
  struct Fall {
    std::vector<std::string> programm;
    double n, vc, vf, f;
  };
  const double pi = 3.14159265358979323846;
  // With r = 3 mm, vc = 2π·r·n/1000 is 18.85 at 1000 rpm; under G96, n = vc·1000/(2π·3) = 5305.2;
  // a G95 F0.1 given before T5 turns into vf = 0.1 · 1000 = 100.
  const Fall faelle[] = {
      {{"T5", "S1000", "F200", "M30"}, 1000, 0.002 * pi * 3 * 1000, 200, 0.2},
      {{"T5", "G96 S100", "F200", "M30"}, 100 * 159.15494 / 3, 100, 200, 200 / (100 * 159.15494 / 3)},
      {{"T5", "G95 F0.1", "S2000", "M30"}, 2000, 0.002 * pi * 3 * 2000, 200, 0.1},
      {{"T5", "F300", "M30"}, -0.001, 0.002 * pi * 3 * -0.001, 300, -0.001},  // no n: no f
      {{"S1000", "G95 F0.1", "T5", "M30"}, 1000, 0.002 * pi * 3 * 1000, 100, 0.1},
  };
  for (const Fall& f : faelle) {
    Lauf l(f.programm);
    SetzeWerkzeug(l, 5, 3, "6");
    Simuliere(l);
    const Technologie& t = l.st->technologie;
    EXPECT_NEAR(t.Drehzahl, f.n, 1e-9) << f.programm[1];
    EXPECT_NEAR(t.Schnittgeschwindigkeit, f.vc, 1e-9) << f.programm[1];
    EXPECT_NEAR(t.VorschubMin, f.vf, 1e-9) << f.programm[1];
    EXPECT_NEAR(t.VorschubUmdr, f.f, 1e-9) << f.programm[1];
  }
}

// The interpreter refuses empty rows first; a row emptied since still gets its message.
TEST(TechnologieTest, ToolChangeTakesTheRowAndRejectsAnEmptyOne) {
  Simulationsprobe p;
  SetzeWerkzeug(p.lauf, 5, 9, "12", "6");
  p.Beginnen();
  p.Ausfuehren(Element('T', 5));
  EXPECT_DOUBLE_EQ(p.st().abtrag.Bearbeitungszeit, 0.06);
  p.Ausfuehren(Element('T', 12));
  // The refused T12 still leaves that row's data in the current tool, as the checks below show.
  EXPECT_EQ(p.Beenden(), "error: T12: " + K(100) + " @1");
  const AktWerkzeug& w = p.st().technologie.werkzeug;
  EXPECT_EQ(w.WkzNr, 12);
  EXPECT_EQ(w.WkzTypIndex, 8);
  EXPECT_DOUBLE_EQ(w.WkzRadius, 6);
  EXPECT_EQ(w.WkzZaehne, 6);
}

}  // namespace
}  // namespace tessaro::test
