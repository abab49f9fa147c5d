#include <gtest/gtest.h>

#include "support/Lauf.h"

namespace tessaro::test {
namespace {

TEST(TempoTest, SliderPositionGivesStepsOrDelaysPerRedraw) {
  struct Fall {
    int bereich, position;
    int vorschub, eilgang;
  };
  const Fall faelle[] = {
      {267, 0, -1045, -34},  // far left: about a second per redraw
      {267, 89, 0, 28},      // a third of the way: redraw after every step
      {267, 100, 11, 195},   // a = 11, b = 0
      {267, 267, 450, 6780}, // a = 178, b = 16
      {267, 500, 450, 6780}, // clamped to the panel
      {267, 80, -15, 0},     // a = -9: (-11)² · 1000 div 89²
      {267, 86, -3, 19},
  };
  for (const Fall& f : faelle) {
    Lauf l({"M30"});
    Tempo& t = l.st->tempo;
    t.SchieberBereich = f.bereich;
    t.TempoAusSchieber(f.position);
    EXPECT_EQ(t.TempoVorschub, f.vorschub) << f.position;
    EXPECT_EQ(t.TempoEilgang, f.eilgang) << f.position;
    EXPECT_EQ(t.Schieberposition, std::min(f.position, f.bereich));
  }
}

TEST(TempoTest, BeforeTheSliderMovesEveryStepRedrawsAfterOne) {
  Lauf l({"M30"});
  EXPECT_EQ(l.st->tempo.TempoVorschub, 1);
  EXPECT_EQ(l.st->tempo.TempoEilgang, 10);
}

}  // namespace
}  // namespace tessaro::test
