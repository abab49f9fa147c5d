// Contour completion: roundings, chamfers and the two-angle construction,
// checked on the motions that reach the simulation queue.

#include <gtest/gtest.h>

#include <cmath>

#include "controller/geometry/Winkel.h"
#include "support/Pipeline.h"

namespace tessaro::test {
namespace {

// Expected motion: G number and end point; the centre is compared only for G2/G3.
struct Soll {
  int nummer;
  double x, y;
  double cx = 0, cy = 0;  // centre, for arcs
};

struct Fall {
  const char* name;
  std::vector<std::string> programm;
  std::vector<Soll> bewegungen;
  // The cases that construct fillet or chamfer points on arcs widen this to 1e-4 or 2e-4.
  double toleranz = 1e-6;
};

// sqrt(0.99) is cos(B1/2), so 2·0.1·sqrt(0.99) = sin(B1). The chamfer end on the radius-10 arc
// therefore lies 10·sin(B1) ≈ 1.990 above the line, and 10·cos(B1) = 9.8 from the centre X of 60,
// which gives X 50.2.
const double Wurzel099 = std::sqrt(0.99);
// The radius-2 fillet sits at Y 2 above the line and 10 + 2 = 12 from the arc centre (60, 0). So
// (x − 60)² + 2² = 144 and x = 60 − sqrt(140) ≈ 48.17. Its tangent point on the arc lies 10/12 of
// the way from (60, 0) to that centre.
const double Fillet = 60 - std::sqrt(140.0);  // centre X of the RN2 rounding below
// Arc-arc rounding below: circles of radius 8 around (0, 0) and (10, 10) meet at M.
const double Mx = 5 - std::sqrt(14.0) / std::sqrt(2.0), My = 5 + std::sqrt(14.0) / std::sqrt(2.0);
// In BogenBogenFase the chamfer ends sit a chord of 2 before (0, 10) on the first circle, at angle
// π/2 − B1 around (0, 0). They sit a chord of 2 after it on the second circle, at π + B1 around
// (10, 10).
const double B1 = 2 * std::asin(0.1);  // angle of a chord 2 on a circle of radius 10

// A 90° line-line corner with RN5 cuts both legs back by 5 and inserts a radius-5 arc: G3 on a
// left turn, G2 on a right one. A negative RN joins the same two points with a straight chamfer
// instead. In ZweiWinkelMitRundung the 90° corner between 45° legs is cut back 2 along each leg,
// which is sqrt(2) in X and Y, and the G2 centre lies 2·sqrt(2) below the corner.
std::vector<Fall> Ecken() {
  return {
      {"GeradeGeradeRundung",
       {"G0 X0 Y0", "G1 X50 Y0 RN5", "G1 X50 Y50", "M30"},
       {{0, 0, 0}, {1, 45, 0}, {3, 50, 5, 45, 5}, {1, 50, 50}}},
      {"GeradeGeradeFase",
       {"G0 X0 Y0", "G1 X50 Y0 RN-5", "G1 X50 Y50", "M30"},
       {{0, 0, 0}, {1, 45, 0}, {1, 50, 5}, {1, 50, 50}}},
      {"GeradeGeradeRechtsRundung",
       {"G0 X0 Y0", "G1 X50 Y0 RN5", "G1 X50 Y-50", "M30"},
       {{0, 0, 0}, {1, 45, 0}, {2, 50, -5, 45, -5}, {1, 50, -50}}},
      {"GeradeBogenRundung",
       {"G0 X0 Y0", "G1 X50 Y0 RN2", "G2 X70 Y0 I10 J0", "M30"},
       {{0, 0, 0},
        {1, Fillet, 0},
        {3, 60 - 10 * std::sqrt(140.0) / 12, 10 * 2.0 / 12, Fillet, 2},
        {2, 70, 0, 60, 0}},
       2e-4},
      {"GeradeBogenFase",
       {"G0 X0 Y0", "G1 X50 Y0 RN-2", "G2 X70 Y0 I10 J0", "M30"},
       {{0, 0, 0}, {1, 48, 0}, {1, 50.2, 2 * 0.1 * Wurzel099 * 10}, {2, 70, 0, 60, 0}}},
      {"BogenGeradeRundung",
       {"G0 X70 Y0", "G3 X50 Y0 I-10 J0 RN2", "G1 X20 Y0", "M30"},
       {{0, 70, 0},
        {3, 60 - 10 * std::sqrt(140.0) / 12, 10 * 2.0 / 12, 60, 0},
        {2, Fillet, 0, Fillet, 2},
        {1, 20, 0}},
       2e-4},
      {"BogenGeradeFase",
       {"G0 X70 Y0", "G3 X50 Y0 I-10 J0 RN-2", "G1 X20 Y0", "M30"},
       {{0, 70, 0}, {3, 50.2, 2 * 0.1 * Wurzel099 * 10, 60, 0}, {1, 48, 0}, {1, 20, 0}}},
      {"BogenBogenRundung",
       {"G0 X0 Y-10", "G3 X0 Y10 I0 J10 RN2",
        "G3 X5 Y" + std::to_string(10 - 10 * std::sqrt(0.75)) + " I10 J0", "M30"},
       {{0, 0, -10},
        {3, Mx * 10 / 8, My * 10 / 8, 0, 0},
        {3, 10 + (Mx - 10) * 10 / 8, 10 + (My - 10) * 10 / 8, Mx, My},
        {3, 5, 10 - 10 * std::sqrt(0.75), 10, 10}},
       1e-4},
      {"BogenBogenFase",
       {"G0 X0 Y-10", "G3 X0 Y10 I0 J10 RN-2",
        "G3 X5 Y" + std::to_string(10 - 10 * std::sqrt(0.75)) + " I10 J0", "M30"},
       {{0, 0, -10},
        {3, 10 * std::cos(Pi / 2 - B1), 10 * std::sin(Pi / 2 - B1), 0, 0},
        {1, 10 + 10 * std::cos(Pi + B1), 10 + 10 * std::sin(Pi + B1)},
        {3, 5, 10 - 10 * std::sqrt(0.75), 10, 10}},
       2e-4},
      {"ZweiWinkel",
       {"G0 X0 Y0", "G1 AS45", "G1 AS-45", "G1 X20 Y0", "M30"},
       // The block after two angle-only blocks lands 0.001 further in X.
       {{0, 0, 0}, {1, 10.0005, 10.0005}, {1, 20.001, 0}}},
      {"ZweiWinkelMitRundung",
       {"G0 X0 Y0", "G1 AS45 RN2", "G1 AS-45", "G1 X20 Y0", "M30"},
       {{0, 0, 0},
        {1, 10.0005 - std::sqrt(2.0), 10.0005 - std::sqrt(2.0)},
        {2, 10.0005 + std::sqrt(2.0), 10.0005 - std::sqrt(2.0), 10.0005,
         10.0005 - 2 * std::sqrt(2.0)},
        {1, 20.001, 0}}},
  };
}

TEST(Kontur, EckenUndWinkelWerdenZuGeradenUndBoegen) {
  for (const Fall& f : Ecken()) {
    const Elementfolge e = Simuliere(f.programm);
    EXPECT_EQ(e.ergebnis, "ok") << f.name;
    // Bewegungen includes the leading G0, so every expected list starts with the rapid to the
    // start point.
    const auto b = e.Bewegungen();
    // ASSERT aborts the whole test on a count mismatch, so later cases go unchecked.
    ASSERT_EQ(b.size(), f.bewegungen.size()) << f.name;
    for (std::size_t i = 0; i < b.size(); ++i) {
      const Soll& s = f.bewegungen[i];
      EXPECT_EQ(b[i].Nummer, s.nummer) << f.name << " #" << i;
      EXPECT_NEAR(b[i].Koord[1], s.x, f.toleranz) << f.name << " #" << i;
      EXPECT_NEAR(b[i].Koord[2], s.y, f.toleranz) << f.name << " #" << i;
      if (s.nummer == 2 || s.nummer == 3) {
        EXPECT_NEAR(b[i].Koord[4], s.cx, f.toleranz) << f.name << " #" << i;
        EXPECT_NEAR(b[i].Koord[5], s.cy, f.toleranz) << f.name << " #" << i;
      }
    }
  }
}

struct Abbruch {
  const char* name;
  std::vector<std::string> programm;
  std::string ergebnis;
};

// Each case is compared by its full result string: type, text and the number of the block the
// message is reported at. That block is not always the RN block: the rapid-with-RN warning lands
// at 3, and the parallel-angle error at the second AS block.
TEST(Kontur, UnmoeglicheEckenEndenMitIhrerMeldung) {
  const std::vector<Abbruch> faelle = {
      {"RNGroesserAlsSchenkel",
       {"G0 X0 Y0", "G1 X3 Y0 RN5", "G1 X3 Y10", "M30"},
       "error: RN-Verrundungsradius ist zu groß. @2"},
      {"DreiPunkteAufEinerGeraden",
       {"G0 X0 Y0", "G1 X10 Y0 RN2", "G1 X20 Y0", "M30"},
       "error: Linen verlaufen nicht winklig zueinander. Keine Eckenverrundung möglich!! @2"},
      {"SchenkelNull",
       {"G0 X10 Y0", "G1 X10 Y0 RN2", "G1 X10 Y10", "M30"},
       "error: Eckenverrundung mit \"RN\" ist unmöglich, wenn die Schenkellänge = 0 ist !! @2"},
      {"GeradeTangentialInBogen",
       {"G0 X0 Y0", "G1 X50 Y0 RN2", "G3 X60 Y10 I0 J10", "M30"},
       "error: Verrundung mit RN ist nicht möglich, denn der Übergang zum Anschlussbogen "
       "verläuft tangential. @2"},
      {"LinksbogenTangentialInGerade",
       {"G0 X40 Y10", "G3 X50 Y0 I10 J0 RN2", "G1 X60 Y0", "M30"},
       "error: Verrundung mit RN ist nicht möglich, denn der Übergang zur Geraden verläuft "
       "tangential. @2"},
      {"RechtsbogenTangentialInGerade",
       {"G0 X40 Y-10", "G2 X50 Y0 I10 J0 RN2", "G1 X60 Y0", "M30"},
       "error: Verrundung mit RN ist nicht möglich, denn der Übergang zur Geraden verläuft "
       "tangential. @2"},
      {"BoegenTangential",
       {"G0 X10 Y0", "G3 X0 Y10 I-10 J0 RN2", "G2 X0 Y30 I0 J10", "M30"},
       "error: Verrundung mit RN ist nicht möglich, denn der Übergang zwischen beiden Bögen "
       "verläuft tangential. @2"},
      {"BogenBogenOhneLoesung",
       {"G0 X0 Y-10", "G3 X0 Y10 I0 J10 RN8", "G3 X5 Y1.339746 I10 J0", "M30"},
       "error: RN-Verrundungsradius ist zu groß. @2"},
      {"FaseZuGross",
       {"G0 X0 Y-10", "G3 X0 Y10 I0 J10 RN-25", "G3 X5 Y1.339746 I10 J0", "M30"},
       "error: Fase RN ist zu groß. @2"},
      {"BogenMitRNNull",
       {"G0 X70 Y0", "G3 X50 Y0 I-10 J0 RN0", "G1 X20 Y0", "M30"},
       "error: Verrundungsradius RN ist Null. ==> Keine Verrundung möglich. @2"},
      {"WinkelParallel",
       {"G0 X0 Y0", "G1 AS30", "G1 AS30", "G1 X20 Y0", "M30"},
       "error: AS-Winkel verlaufen parallel. @3"},
      {"ZweiterWinkelFehlt",
       {"G0 X0 Y0 AS30", "G1 X50 Y50", "M30"},
       "error: 2. AS-Adresse fehlt. @1"},
      {"RNImEilgang",
       {"G0 X0 Y0", "G0 X50 Y0 RN5", "G1 X50 Y50", "M30"},
       "warning: RN-Verrundung mit Eilgang G0 macht keinen Sinn. @3"},
  };
  for (const Abbruch& f : faelle) EXPECT_EQ(Simuliere(f.programm).ergebnis, f.ergebnis) << f.name;
}

// The rapid-with-RN warning does not stop the rounding. The motions still hold the line shortened
// to X 45 and an inserted G3 arc, four in all with the G0 start and the final line.
TEST(Kontur, RundungImEilgangWirdTrotzdemGemacht) {
  const auto b = Simuliere({"G0 X0 Y0", "G0 X50 Y0 RN5", "G1 X50 Y50", "M30"}).Bewegungen();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_NEAR(b[1].Koord[1], 45, 1e-6);
  EXPECT_EQ(b[2].Nummer, 3);
}

}  // namespace
}  // namespace tessaro::test
