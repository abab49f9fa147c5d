// The 21 machine kinematics: the rotation each builds from the axis angles,
// the check for axes the machine lacks, and the table angles added.

#include <gtest/gtest.h>

#include <string>

#include "controller/geometry/Drehmatrix.h"
#include "controller/geometry/Kinematik.h"
#include "controller/language/FehlerKatalog.h"
#include "support/Pipeline.h"

namespace tessaro::test {
namespace {

struct Maschine {
  const char* name;
  const char* produkt;  // the elementary rotations, left to right: X = Rx(A), Y = Ry(B), Z = Rz(C)
};

// In the order of the extras dialog's list.
const Maschine Maschinen[KinematikAnzahl] = {
    {"TAC", "XZ"},     {"TBC", "YZ"},    {"TAB", "XY"},  {"TBA", "YX"},     {"TCA", "ZX"},
    {"TCB", "ZY"},     {"*TABC", "XYZ"}, {"TAWC", "ZX"}, {"TBWC", "ZY"},    {"TCWA", "XZ"},
    {"TCWB", "YZ"},    {"TAWB", "YX"},   {"TBWA", "XY"}, {"*TABWC", "ZXY"}, {"WAC", "ZX"},
    {"WBC", "ZY"},     {"WAB", "YX"},    {"WBA", "XY"},  {"WCA", "XZ"},     {"WCB", "YZ"},
    {"*WABTC", "ZYX"},
};

constexpr double Winkel[4] = {0, 20, 30, 40};  // A, B, C

Drehmatrix3 Produkt(const std::string& achsen) {
  Drehmatrix3 r = Einheitsmatrix;
  for (char c : achsen) r = tessaro::Produkt(r, ElementarUm(c - 'X' + 1, Winkel[c - 'X' + 1]));
  return r;
}

std::string Satz(const std::string& achsen) {
  std::string s = "G1 X3 Y10 Z7";
  for (char c : achsen)
    s += std::string(" ") + static_cast<char>('A' + c - 'X') + WertText(Winkel[c - 'X' + 1]);
  return s;
}

TEST(Kinematik, JedeBautIhrProdukt) {
  for (int i = 0; i < KinematikAnzahl; ++i) {
    const Maschine& m = Maschinen[i];
    Lauf l({"G55", Satz(m.produkt), "M30"});
    l.st->einrichtung.kinematik.KinematikIndex = i;
    const Elementfolge e = Simuliere(l);
    ASSERT_EQ(e.ergebnis, "ok") << m.name;
    const Vektor3 erwartet = Drehen(Produkt(m.produkt), {3, 10, 7});
    const Vektor3 g55{100, 50, 0};
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(e.LetzteBewegung().Koord[k + 1], erwartet[k] + g55[k], 1e-9)
          << m.name << " " << k;
  }
}

TEST(Kinematik, FehlendeAchseWirdGemeldet) {
  for (int i = 0; i < KinematikAnzahl; ++i) {
    const std::string produkt = Maschinen[i].produkt;
    if (produkt.size() == 3) continue;
    std::string alle = produkt;
    for (char c : std::string("XYZ"))
      if (produkt.find(c) == std::string::npos) alle += c;
    const char achse = static_cast<char>('A' + alle.back() - 'X');
    Lauf l({"G55", Satz(alle), "M30"});
    l.st->einrichtung.kinematik.KinematikIndex = i;
    EXPECT_EQ(Simuliere(l).ergebnis, "error: " + std::string(1, achse) + K(134) + " @2")
        << Maschinen[i].name;
  }
}

TEST(Kinematik, TabellenwinkelKommenHinzu) {
  // TBA with A 10 in the G54 row: A20 in the program swivels by 30.
  Lauf l({"G54", "G1 X0 Y10 Z0 A20", "M30"});
  SetzeNullpunkt(l, 1, {"100", "50", "0", "10"});
  const Elementfolge e = Simuliere(l);
  ASSERT_EQ(e.ergebnis, "ok");
  const Vektor3 erwartet = Drehen(ElementarX(30), {0, 10, 0});
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(e.LetzteBewegung().Koord[k + 1],
                erwartet[k] + (k == 0   ? 100
                               : k == 1 ? 50
                                        : 0),
                1e-9);
}

TEST(Kinematik, FehlendeAchseAusDerTabelle) {
  const std::array<double, 4> winkel{0, 5, 0.00002, 0};
  EXPECT_EQ(FehlendeAchse(0, winkel), 'B');            // TAC has no B
  EXPECT_EQ(FehlendeAchse(3, winkel), 0);              // TBA has both
  EXPECT_EQ(FehlendeAchse(0, {0, 5, 0.00001, 0}), 0);  // within the tolerance
  EXPECT_EQ(FehlendeAchse(KinematikAnzahl, winkel), 0);
}

}  // namespace
}  // namespace tessaro::test
