/*
 * Tests P parameters across a check and a simulation. Assigned values reach motion coordinates,
 * and reading before assigning warns and counts from zero. Values left by a simulation stay
 * visible to a later check until the next simulation replaces them.
 */
#include <gtest/gtest.h>

#include "controller/language/FehlerKatalog.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

TEST(ParameterTest, AssignedValuesReachTheTarget) {
  Lauf l({"G0 X0 Y0", "P12=7", "G1 Y=P12", "M30"});
  double y = 0;
  for (const auto& e : l.Elemente())
    if (e.Art == 'G' && e.Nummer == 1) y = e.Koord[2];
  EXPECT_DOUBLE_EQ(y, 7.0);
}

TEST(ParameterTest, ReadingBeforeAssigningWarnsAndCountsFromZero) {
  // P12 is read before it exists: it counts as 0, so P12 ends at 0 + 1 = 1, with only a warning.
  Lauf l({"P12=P12+1", "M30"});
  l.Pruefen();
  EXPECT_EQ(l.Ergebnis(), "warning: P12" + Katalog(127) + " @1");
  EXPECT_DOUBLE_EQ(l.st->parameter.Wert(12), 1.0);
}

TEST(ParameterTest, CheckAfterASimulationSeesItsValuesAndASimulationClearsThem) {
  Lauf l({"G1 X=P3", "P3=2", "M30"});
  l.Pruefen();
  EXPECT_EQ(l.Ergebnis(), "error: P3" + Katalog(127) + " @1");

  Lauf nachher({"P3=2", "M30"});
  nachher.Elemente(true);
  // Only the lines change after the simulation. The check still sees P3=2 left over from it and
  // passes.
  nachher.quelle.programme[0].zeilen = {"G1 X=P3", "M30"};
  nachher.Pruefen();
  EXPECT_EQ(nachher.Ergebnis(), "ok");

  nachher.quelle.programme[0].zeilen = {"P4=1", "M30"};
  // A new simulation starts with no parameters, so P3 from the earlier run is gone.
  nachher.Elemente(true);
  EXPECT_FALSE(nachher.st->parameter.Definiert(3));
  EXPECT_TRUE(nachher.st->parameter.Definiert(4));
}

}  // namespace
}  // namespace tessaro::test
