/*
 * Checks the target point each address form gives the last motion, the messages that under- or
 * over-determined blocks give, and the elements around motions. Most cases are a Zielfall run
 * through PruefeZiel, which appends M30. It then compares either the block error text or the X, Y
 * and Z of the last G0–G4 element to within 1e-6. The remaining tests read the element list
 * directly: the direction element after an angle motion, the moved-axes mask, polar targets and
 * dwell values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "controller/language/FehlerKatalog.h"
#include "support/Lauf.h"

namespace tessaro::test {
namespace {

// fehler is empty for a motion case; otherwise it is the expected block error and x, y and z are
// ignored.
struct Zielfall {
  std::vector<std::string> programm;
  double x, y, z;  // target of the last motion element
  std::string fehler;
};

// The last motion element of the program's elements, or the error text.
void PruefeZiel(const Zielfall& f) {
  std::string name;
  // The joined blocks name the case in failure output.
  for (const auto& z : f.programm) name += z + " | ";
  std::vector<std::string> programm = f.programm;
  programm.push_back("M30");
  Lauf l(programm);
  const auto e = l.Elemente();
  if (!f.fehler.empty()) {
    std::string t = l.st->meldungen.SatzFehler().text;
    for (char& c : t)
      if (c == '\r') c = '|';
    EXPECT_EQ(t, f.fehler) << name;
    return;
  }
  EXPECT_FALSE(l.st->meldungen.SatzFehlerGesetzt()) << name << l.st->meldungen.SatzFehler().text;
  const TBahnElement* letzte = nullptr;
  for (const auto& el : e)
    if (el.Art == 'G' && el.Nummer <= 4) letzte = &el;
  ASSERT_NE(letzte, nullptr) << name;
  EXPECT_NEAR(letzte->Koord[1], f.x, 1e-6) << name;
  EXPECT_NEAR(letzte->Koord[2], f.y, 1e-6) << name;
  EXPECT_NEAR(letzte->Koord[3], f.z, 1e-6) << name;
}

TEST(ZielpunktTest, ResolvesTargetsFromEveryAddressMask) {
  const double w30 = std::sqrt(3.0) * 10;  // tan 60 * 10
  // Traces: from X1, XI4 gives 5, while under G91 XA4 still gives 4. "X3 D5" is a 3-4-5 triangle,
  // with H1 giving Y = 4 and H2 giving Y = −4. "X10 AS60" gives Y = 10·√3 ≈ 17.32.
  const Zielfall faelle[] = {
      {{"G0 X0 Y0 Z0", "G1 Y5"}, 0, 5, 0, ""},
      {{"G0 X1 Y0 Z0", "G91", "G1 X2 Y3"}, 3, 3, 0, ""},
      {{"G0 X1 Y0 Z0", "G1 XI4"}, 5, 0, 0, ""},
      {{"G0 X1 Y0 Z0", "G91", "G1 XA4"}, 4, 0, 0, ""},
      {{"G0 X0 Y0 Z0", "G1 D10 AS90"}, 0, 10, 0, ""},
      {{"G0 X0 Y0 Z0", "G1 X10 AS60"}, 10, w30, 0, ""},
      {{"G0 X0 Y0 Z0", "G1 Y10 AS45"}, 10, 10, 0, ""},
      {{"G0 X0 Y0 Z0", "G1 X3 D5 H1"}, 3, 4, 0, ""},
      {{"G0 X0 Y0 Z0", "G1 X3 D5 H2"}, 3, -4, 0, ""},
      {{"G0 X0 Y0 Z0", "G1 AS30", "G1 AS60", "G1 X50 Y20"}, 50.001, 20, 0, ""},
      {{"G0 X0 Y0 Z0", "G1 X10 D5"}, 0, 0, 0, Katalog(22)},
      {{"G0 X0 Y0 Z0", "G1 X-10 D5"}, 0, 0, 0, Katalog(22)},
      {{"G0 X0 Y0 Z0", "G1 X3 D-5"}, 0, 0, 0, Katalog(21)},
      {{"G0 X0 Y0 Z0", "G1 X3 D5"}, 0, 0, 0, "\"H1\" oder \"H2\" zur Kennung eingeben."},
      {{"G0 X0 Y0 Z0", "G1 X3 D5 AS30"}, 0, 0, 0, "Überbestimmt: zu viele Koordinatenwerte!"},
      {{"G0 X0 Y0 Z0", "G1 D5"}, 0, 0, 0, " ??|" + Katalog(20)},
      {{"G0 X0 Y0 Z0", "G1 X20 AS90"}, 0, 0, 0, "Winkel AS ist falsch. Y wird unendlich groß."},
      {{"G0 X0 Y0 Z0", "G1 X20 AS89.9999999"},
       0, 0, 0, "Winkel AS ist falsch. Koordinate wird unendlich groß."},
      {{"G0 X0 Y0 Z0", "G1 AS30", "G1 X50 Y20"}, 0, 0, 0, Katalog(36)},
      {{"G0 X0 Y0 Z0", "G2 X10 Y10 AS30 R10"}, 0, 0, 0, "\"AS\" hier nicht erlaubt."},
      {{"G0 X0 Y0 Z0", "G1"}, 0, 0, 0, " ??|" + Katalog(20)},
  };
  for (const auto& f : faelle) PruefeZiel(f);
}

TEST(ZielpunktTest, AnglePointEmitsTheDirectionAfterTheMotion) {
  Lauf l({"G0 X0 Y0 Z0", "G1 X10 Y5 AS30", "M30"});
  const auto e = l.Elemente();
  std::string arten;
  for (const auto& el : e) arten += el.Art;
  // The W element follows directly after its motion, so its index is that of "GW" plus one.
  EXPECT_NE(arten.find("GW"), std::string::npos) << arten;
  EXPECT_DOUBLE_EQ(e[arten.find("GW") + 1].Wert, 30.0);
}

TEST(ZielpunktTest, MovedAxesUseATenthOfAMillimetre) {
  Lauf l({"G0 X0 Y0 Z0", "G1 X0.05 Y10", "G1 X5 Y10 Z-1", "M30"});
  const auto e = l.Elemente();
  std::vector<int> achsen;
  for (const auto& el : e)
    if (el.Art == 'G' && el.Nummer < 4) achsen.push_back(el.Achsen);
  ASSERT_EQ(achsen.size(), 3u);
  // The masks read X = 1, Y = 2 and Z = 4. An X step of 0.05 is under a tenth of a millimetre, so
  // it leaves only Y.
  EXPECT_EQ(achsen[1], 2);
  EXPECT_EQ(achsen[2], 1 + 4);
}

TEST(ZielpunktTest, PolarCoordinatesAndDwell) {
  // G11 measures from the pole I/J: I10 J0 with RP5 at AP90 gives (10, 5). G13 and G12 turn from
  // X20 about (10, 0) by 90° and end at (10, 10) and (10, −10).
  const Zielfall faelle[] = {
      {{"G0 X0 Y0 Z0", "G11 I10 J0 RP5 AP90"}, 10, 5, 0, ""},
      {{"G0 X0 Y0 Z0", "G11 IA10 JA10 RP2 AP180 ZI-3"}, 8, 10, -3, ""},
      {{"G0 X20 Y0 Z0", "G13 IA10 JA0 AL90"}, 10, 10, 0, ""},
      {{"G0 X20 Y0 Z0", "G12 IA10 JA0 AL90"}, 10, -10, 0, ""},
      {{"G0 X0 Y0 Z0", "G11 I10 AP90"}, 0, 0, 0, Katalog(54)},
      {{"G0 X0 Y0 Z0", "G11 I10 RP5"}, 0, 0, 0, Katalog(52)},
  };
  for (const auto& f : faelle) PruefeZiel(f);
  Lauf l({"S1000", "G4 U3", "G4 O10", "M30"});
  std::vector<double> werte;
  for (const auto& el : l.Elemente())
    if (el.Art == 'G' && el.Nummer == 4) werte.push_back(el.Wert);
  ASSERT_EQ(werte.size(), 2u);
  EXPECT_DOUBLE_EQ(werte[0], 0.05);
  EXPECT_DOUBLE_EQ(werte[1], 0.01);
}

}  // namespace
}  // namespace tessaro::test
