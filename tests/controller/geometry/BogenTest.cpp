/*
 * Runs single G2/G3 blocks after a rapid to the origin and checks either the arc elements they
 * yield or the block's error text. Each case gives its expected arcs by end point X, Y, Z and
 * centre X, Y. The cases cover radius, centre and opening-angle addressing, plus the checks that
 * reject missing or contradictory addresses.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "controller/language/FehlerKatalog.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

struct Bogenpunkt {
  int nummer;
  double x, y, z, cx, cy;
};

struct Bogenfall {
  std::string satz;
  std::vector<Bogenpunkt> boegen;  // expected arc elements; empty when an error is expected
  std::string fehler;
};

TEST(BogenTest, CentresFromEveryAddressMask) {
  // The chord runs from (0, 0) to (10, 0), so the centre lies above its midpoint (5, 0) at
  // sqrt(10² − 5²) ≈ 8.660. G3 with a positive R takes +h, while G2, a negative R or O2 takes −h.
  const double h = std::sqrt(100.0 - 25.0);  // centre height for R10 over a chord of 10
  // A block without X and Y (G2 I10 J0 Z2) is a full circle split into two half arcs, with Z
  // rising to 1 and then 2. R9.99 over a chord of 20 is still accepted; R9.98 is not.
  const Bogenfall faelle[] = {
      // Half circles use 1.5707 for the half angle, so the centre sits just off the chord.
      {"G2 X20 Y0 R10", {{2, 20, 0, 0, 10, -10 * std::cos(1.5707)}}, ""},
      {"G2 X20 Y0 R9.99", {{2, 20, 0, 0, 9.99 * std::sin(1.5707), -9.99 * std::cos(1.5707)}}, ""},
      {"G2 X20 Y0 R9.98", {}, Katalog(26)},
      {"G3 X10 Y0 R10", {{3, 10, 0, 0, 5, h}}, ""},
      {"G2 X10 Y0 R10", {{2, 10, 0, 0, 5, -h}}, ""},
      {"G3 X10 Y0 R-10", {{3, 10, 0, 0, 5, -h}}, ""},
      {"G3 X10 Y0 R10 O2", {{3, 10, 0, 0, 5, -h}}, ""},
      {"G2 X20 Y0 I10 J0", {{2, 20, 0, 0, 10, 0}}, ""},
      {"G2 X20 Y0 IA10 JA0", {{2, 20, 0, 0, 10, 0}}, ""},
      {"G2 I10 J0 Z2", {{2, 20, 0, 1, 10, 0}, {2, 0, 0, 2, 10, 0}}, ""},
      {"G3 X10 Y10 AO90", {{3, 10, 10, 0, 0, 10}}, ""},
      {"G2 X10 Y10 I5 J0", {}, Katalog(30)},
      {"G2", {}, Katalog(33)},
      {"G2 X10 Y10", {}, Katalog(24)},
      {"G2 I5", {}, Katalog(29)},
      {"G2 X10 Y10 I5", {}, Katalog(27) + "\"J\"" + Katalog(28)},
      {"G2 X10 Y10 J5", {}, Katalog(27) + "\"I\"" + Katalog(28)},
      {"G2 R5", {}, Katalog(25)},
      {"G2 X10 I5 J5 R5", {}, Katalog(31)},
      {"G2 AO90", {}, Katalog(32)},
      {"G2 X10 AO90 R5", {}, Katalog(33)},
      {"G2 X10 AO360", {}, "Öffnungswinkel \"AO\" ist zu groß."},
      {"G2 X10 AO0", {}, "Öffnungswinkel \"AO\" ist zu klein."},
      {"G2 I20 R5", {}, Katalog(26)},
  };
  for (const auto& f : faelle) {
    Lauf l({"G0 X0 Y0 Z0", f.satz, "M30"});
    const auto e = l.Elemente();
    EXPECT_EQ(l.st->meldungen.SatzFehler().text, f.fehler) << f.satz;
    std::vector<TBahnElement> boegen;
    for (const auto& el : e)
      if (el.Art == 'G' && (el.Nummer == 2 || el.Nummer == 3)) boegen.push_back(el);
    // ASSERT leaves the whole test, so a count mismatch skips every later case.
    ASSERT_EQ(boegen.size(), f.boegen.size()) << f.satz;
    for (std::size_t i = 0; i < boegen.size(); ++i) {
      const auto& b = boegen[i];
      const auto& s = f.boegen[i];
      EXPECT_EQ(b.Nummer, s.nummer) << f.satz;
      // Koord holds X, Y, Z at 1 to 3 and the centre at 4 and 5.
      EXPECT_NEAR(b.Koord[1], s.x, 1e-6) << f.satz;
      EXPECT_NEAR(b.Koord[2], s.y, 1e-6) << f.satz;
      EXPECT_NEAR(b.Koord[3], s.z, 1e-6) << f.satz;
      EXPECT_NEAR(b.Koord[4], s.cx, 1e-6) << f.satz;
      EXPECT_NEAR(b.Koord[5], s.cy, 1e-6) << f.satz;
    }
  }
}

}  // namespace
}  // namespace tessaro::test
