// Zero points at execution time and the transform into machine coordinates.

#include <gtest/gtest.h>

#include <array>

#include "controller/geometry/Drehmatrix.h"
#include "support/Pipeline.h"

namespace tessaro::test {
namespace {

struct Fall {
  const char* name;
  std::vector<std::string> g54;  // X, Y, Z, A, B, C of the G54 row
  std::vector<std::string> programm;
  std::array<double, 3> maschine;  // X, Y, Z of the last motion
};

TEST(Nullpunkte, LetzteBewegungInMaschinenkoordinaten) {
  // G54Gedreht: C90 turns X10 into (0, 10), and adding (100, 50) gives (100, 60). In
  // G59ImGedrehtenSystem, XA10 runs along the turned X and moves the origin to (100, 60); AR90
  // adds to C for 180°, so X10 lands at (90, 60). In G58Polar, RP10 AP90 shifts by (0, 10) and ZA5
  // by 5 in Z.
  const std::vector<Fall> faelle = {
      {"G54Verschoben",
       {"100", "50"},
       {"G0 X0 Y0 Z0", "G54", "G1 X10 Y10 Z0", "M30"},
       {110, 60, 0}},
      {"G54Gedreht",
       {"100", "50", "0", "0", "0", "90"},
       {"G0 X0 Y0 Z0", "G54", "G1 X10 Y0 Z0", "M30"},
       {100, 60, 0}},
      {"G54UmXGedreht",
       {"0", "0", "0", "90"},
       {"G0 X0 Y0 Z0", "G54", "G1 X0 Y10 Z0", "M30"},
       {0, 0, 10}},
      {"G59ImGedrehtenSystem",
       {"100", "50", "0", "0", "0", "90"},
       {"G0 X0 Y0 Z0", "G54", "G59 XA10 AR90", "G1 X10 Y0 Z0", "M30"},
       {90, 60, 0}},
      {"G59Summiert",
       {"100", "50"},
       {"G0 X0 Y0 Z0", "G54", "G59 XA10", "G59 XA10", "G1 X0 Y0 Z0", "M30"},
       {120, 50, 0}},
      {"G50ZurueckZuG54",
       {"100", "50"},
       {"G0 X0 Y0 Z0", "G54", "G59 XA10", "G59 XA10", "G50", "G1 X0 Y0 Z0", "M30"},
       {100, 50, 0}},
      {"G58Polar",
       {"100", "50"},
       {"G0 X0 Y0 Z0", "G54", "G58 RP10 AP90 ZA5", "G1 X0 Y0 Z0", "M30"},
       {100, 60, 5}},
      {"G53HebtAllesAuf",
       {"100", "50", "0", "0", "0", "90"},
       {"G0 X0 Y0 Z0", "G54", "G59 XA10", "G53", "G1 X10 Y10 Z0", "M30"},
       {10, 10, 0}},
      {"G55AusDerStandardtabelle", {}, {"G0 X0 Y0 Z0", "G55", "G1 X1 Y2 Z3", "M30"}, {101, 52, 3}},
      {"KurzerXWegBleibtStehen", {}, {"G0 X0 Y0 Z0", "G1 X0.05 Y20", "M30"}, {0, 20, 0}},
      {"NurZBehaeltXY", {}, {"G0 X5 Y7 Z10", "G1 X5.05 Z50", "M30"}, {5, 7, 50}},
  };
  // The last two cases expect an X move of 0.05 to leave machine X where it was.
  for (const Fall& f : faelle) {
    Lauf l(f.programm);
    SetzeNullpunkt(l, 1, f.g54);
    const Elementfolge e = Simuliere(l);
    EXPECT_EQ(e.ergebnis, "ok") << f.name;
    const TMaschinenElement& b = e.LetzteBewegung();
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(b.Koord[i + 1], f.maschine[i], 1e-6) << f.name << " " << i;
  }
}

// A Z-only move is marked in Achsen with −4 going up and 4 going down, and workpiece X is kept at
// 5.
TEST(Nullpunkte, ReinerZRueckzugWirdGekennzeichnet) {
  const std::vector<std::pair<std::string, int>> faelle = {{"G1 Z50", -4}, {"G1 Z-5", 4}};
  for (const auto& [satz, achsen] : faelle) {
    const Elementfolge e = Simuliere({"G0 X5 Y7 Z10", satz, "M30"});
    EXPECT_EQ(e.LetzteBewegung().Achsen, achsen) << satz;
    EXPECT_EQ(e.LetzteBewegung().WkstKoord[1], 5) << satz;
  }
}

// Anzeigewinkel is read at the G1, with indices 1 to 3 for A to C. G59 AR15 adds to the row's C30,
// giving 45.
TEST(Nullpunkte, AnzeigewinkelFolgenDemSystem) {
  struct W {
    std::vector<std::string> g54, programm;
    std::array<double, 3> winkel;
  };
  const std::vector<W> faelle = {
      {{"0", "0", "0", "0", "0", "90"}, {"G54", "G1 X1 Y1 Z1", "M30"}, {0, 0, 90}},
      {{"0", "0", "0", "0", "0", "30"}, {"G54", "G59 AR15", "G1 X1 Y1 Z1", "M30"}, {0, 0, 45}},
      {{"0", "0", "0", "0", "30"}, {"G54", "G1 X1 Y1 Z1", "M30"}, {0, 30, 0}},
  };
  for (const W& f : faelle) {
    Lauf l(f.programm);
    SetzeNullpunkt(l, 1, f.g54);
    // Zero-initialised, so a run without a G1 is compared against 0.
    std::array<double, 4> gesehen{};
    Simuliere(l, [&](const TMaschinenElement& e) {
      if (e.Art == 'G' && e.Nummer == 1) gesehen = l.st->nullpunkte.Anzeigewinkel;
    });
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(gesehen[i + 1], f.winkel[i], 1e-9) << f.programm[1];
  }
}

TEST(Nullpunkte, WinkelAusDerMatrixUndDrehungen) {
  struct D {
    std::array<double, 3> abc;
  };
  // WinkelAus must return the angles DrehmatrixAus was built from, including B 89.9.
  for (const D& d : std::vector<D>{{{0, 0, 0}}, {{10, 20, 30}}, {{-45, 60, 170}}, {{0, 89.9, 0}}}) {
    double a, b, c;
    ASSERT_TRUE(WinkelAus(DrehmatrixAus(d.abc[0], d.abc[1], d.abc[2]), a, b, c));
    EXPECT_NEAR(a, d.abc[0], 1e-6);
    EXPECT_NEAR(b, d.abc[1], 1e-6);
    EXPECT_NEAR(c, d.abc[2], 1e-6);
  }
  // About the system's own Z after a tilt is not about the machine's Z.
  const Drehmatrix3 kipp = DrehmatrixAus(90, 0, 0);
  // kipp·Rz(90) first turns (1, 0, 0) into (0, 1, 0), which A90 then lifts onto machine Z.
  // Rz(90)·kipp leaves (1, 0, 0) on X under A90 and then turns it onto machine Y.
  const Vektor3 relativ = Drehen(Produkt(kipp, ElementarZ(90)), {1, 0, 0});
  const Vektor3 fest = Drehen(Produkt(ElementarZ(90), kipp), {1, 0, 0});
  EXPECT_NEAR(relativ[2], 1, 1e-12);
  EXPECT_NEAR(fest[1], 1, 1e-12);
  Drehmatrix3 kaputt = Einheitsmatrix;
  // An entry of 2 lies outside the −1 to 1 range of any rotation matrix entry, and WinkelAus must
  // report false.
  kaputt[2][0] = 2;
  double a, b, c;
  EXPECT_FALSE(WinkelAus(kaputt, a, b, c));
}

TEST(Nullpunkte, SatzMeldungen) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> faelle = {
      {{"G59 XI5", "M30"},
       "error: Bei G59 sind nur absolute Koordinateneingaben erlaubt.  XA, YA oder ZA @1"},
      {{"G59", "M30"}, "warning: G59: X,Y,Z oder AR fehlt. @1"},
      {{"G54 X5", "M30"}, "error: G54-Befehl in separate Beehlszeile setzen! @1"},
  };
  for (const auto& [programm, ergebnis] : faelle) EXPECT_EQ(Simuliere(programm).ergebnis, ergebnis);
}

TEST(Nullpunkte, G53MitZWirdBeiWABZumEilgang) {
  Lauf l({"G0 X0 Y0 Z0", "G53 Z50", "M30"}, {}, false);
  // Index 16 is WAB in the kinematics list. There, G53 Z50 is expected as a rapid (number 0) with
  // machine Z at 100.
  l.st->einrichtung.kinematik.KinematikIndex = 16;
  const Elementfolge e = Simuliere(l);
  EXPECT_EQ(e.ergebnis, "ok");
  EXPECT_EQ(e.LetzteBewegung().Nummer, 0);
  EXPECT_NEAR(e.LetzteBewegung().Koord[3], 100, 1e-9);
}

}  // namespace
}  // namespace tessaro::test
