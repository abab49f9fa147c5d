// Tool radius compensation through whole small programs: the tool centre
// path that reaches the simulation, and the messages of bad contours.

#include <gtest/gtest.h>

#include <cmath>

#include "support/Pipeline.h"

namespace tessaro::test {
namespace {

struct Zug {
  int nummer;
  double x, y;
  double i = 0, j = 0;  // centre of an arc
};

struct Bahnfall {
  const char* name;
  std::vector<std::string> programm;
  std::vector<Zug> zuege;  // every motion, in workpiece coordinates
  double toleranz = 1e-9;
};

// Searched intersections stop 0.0002 mm off the other offset, which puts them
// a little more than that from the exact point along the line.
constexpr double Gesucht = 0.0003;

Elementfolge Lauf3(const std::vector<std::string>& programm) {
  Lauf l(programm);
  SetzeWerkzeug(l, 3, "10", "0", "0");
  SetzeWerkzeug(l, 4, "10", "0.1", "0");
  return Simuliere(l);
}

TEST(Radiuskorrektur, WegDesWerkzeugmittelpunkts) {
  const std::vector<Bahnfall> faelle = {
      {"G45GeradeUndG46",
       {"G0 X0 Y0 Z0", "G41 G45 D5 X10 Y0", "G1 X50 Y0", "G40 G46 D10", "M30"},
       {{0, 0, 0}, {1, 5, 4}, {1, 10, 4}, {1, 50, 4}, {1, 60, 4}}},
      {"G47ViertelkreisUndG48",
       {"G0 X0 Y0 Z0", "G41 G47 R5 X10 Y0", "G1 X50 Y0", "G40 G48 R5", "M30"},
       {{0, 0, 0}, {1, 5, 9}, {3, 10, 4, 10, 9}, {1, 50, 4}, {3, 55, 9, 50, 9}}},
      {"GeradeAnUndAb",
       {"G0 X0 Y-10 Z0", "G41 G1 X10 Y0", "G1 X50 Y0", "G40 G1 X60 Y-10", "M30"},
       {{0, 0, -10}, {1, 10, 4}, {1, 50, 4}, {1, 60, -10}}},
      {"G42MitG47UndG48",
       {"G0 X0 Y0 Z0", "G42 G47 R5 X10 Y0", "G1 X50 Y0", "G40 G48 R5", "M30"},
       {{0, 0, 0}, {1, 5, -9}, {2, 10, -4, 10, -9}, {1, 50, -4}, {2, 55, -9, 50, -9}}},
      // Mirrored in X the programmed G41 keeps the tool on its side: it runs as G42.
      {"GespiegeltesG41",
       {"G66 X", "G0 X0 Y0 Z0", "G41 G45 D5 X-10 Y0", "G1 X-50 Y0", "G40 G46 D10", "M30"},
       {{0, 0, 0}, {1, 5, -4}, {1, 10, -4}, {1, 50, -4}, {1, 60, -4}}},
      {"WerkzeugMitTRundVR",
       {"T4 TR0.5", "G0 X0 Y0 Z0", "G41 G45 D5 X10 Y0", "G1 X50 Y0", "G40 G46 D10", "M30"},
       {{0, 0, 0}, {1, 5, 5.6}, {1, 10, 5.6}, {1, 50, 5.6}, {1, 60, 5.6}}},
      // Clockwise with the tool outside: an arc of radius 5 around every corner.
      {"QuadratG41Aussen",
       {"T3", "G0 X-20 Y-20 Z0", "G41 G1 X0 Y0", "G1 X0 Y40", "G1 X40 Y40", "G1 X40 Y0", "G1 X0 Y0",
        "G40 G1 X-20 Y-20", "M30"},
       {{0, -20, -20},
        {1, -5, 0},
        {1, -5, 40},
        {2, 0, 45, 0, 40},
        {1, 40, 45},
        {2, 45, 40, 40, 40},
        {1, 45, 0},
        {2, 40, -5, 40, 0},
        {1, 0, -5},
        {1, -20, -20}}},
      // The same square with the tool inside: cut back 5 mm inside both edges.
      {"QuadratG42Innen",
       {"T3", "G0 X-20 Y-20 Z0", "G42 G1 X0 Y0", "G1 X0 Y40", "G1 X40 Y40", "G1 X40 Y0", "G1 X0 Y0",
        "G40 G1 X-20 Y-20", "M30"},
       {{0, -20, -20}, {1, 5, 0}, {1, 5, 35}, {1, 35, 35}, {1, 35, 5}, {1, 0, 5}, {1, -20, -20}}},
      {"KollinearG41",
       {"G0 X0 Y-10 Z0", "G41 G1 X0 Y0", "G1 X20 Y0", "G1 X40 Y0", "G40 G1 X40 Y-10", "M30"},
       {{0, 0, -10}, {1, 0, 4}, {1, 20, 4}, {1, 40, 4}, {1, 40, -10}}},
      {"KollinearG42",
       {"G0 X0 Y-10 Z0", "G42 G1 X0 Y0", "G1 X20 Y0", "G1 X40 Y0", "G40 G1 X40 Y-10", "M30"},
       {{0, 0, -10}, {1, 0, -4}, {1, 20, -4}, {1, 40, -4}, {1, 40, -10}}},
      {"KollinearSchraeg",
       {"G0 X0 Y-10 Z0", "G41 G1 X0 Y0", "G1 X3 Y7", "G1 X9 Y21", "G40 G1 X20 Y0", "M30"},
       {{0, 0, -10},
        {1, -3.676580, 1.575677},
        {1, -0.676580, 8.575677},
        {1, 5.323420, 22.575677},
        {1, 20, 0}},
       1e-6},
      // Offset line y = 4 meets the offset circle r = 6 around (10, 0).
      {"GeradeBogenInnen",
       {"G0 X0 Y-10 Z0", "G41 G1 X0 Y0", "G1 X20 Y0", "G3 X10 Y10 I-10 J0", "G40 G1 X0 Y20", "M30"},
       {{0, 0, -10}, {1, 0, 4}, {1, 14.472136, 4}, {3, 10, 6, 10, 0}, {1, 0, 20}},
       Gesucht},
      // Circle r = 16 around (0, 0) meets circle r = 8 around (12, 20).
      {"BogenBogenInnen",
       {"G0 X20 Y-10 Z0", "G41 G1 X20 Y0", "G3 X0 Y20 I-20 J0", "G3 X12 Y8 I12 J0", "G40 G1 X30 Y8",
        "M30"},
       {{0, 20, -10}, {1, 16, 0}, {3, 5.839422, 14.896347, 0, 0}, {3, 12, 12, 12, 20}, {1, 30, 8}},
       Gesucht},
      // A tangent arc runs on without a corner.
      {"TangentialerBogen",
       {"G0 X0 Y-10 Z0", "G41 G1 X0 Y0", "G1 X20 Y0", "G3 X30 Y10 I0 J10", "G40 G1 X40 Y10", "M30"},
       {{0, 0, -10}, {1, 0, 4}, {1, 20, 4}, {3, 26, 10, 20, 10}, {1, 40, 10}}},
      // What waits at a corner stays at the end of the cut-back element (inside)
      // or after the inserted arc (outside), never back on the contour.
      {"EintauchenInInnenecke",
       {"G0 X0 Y-10 Z0", "G41 G1 X0 Y0", "G1 X20 Y0", "G1 Z-1", "G1 X20 Y20", "G40 G1 X0 Y20",
        "M30"},
       {{0, 0, -10}, {1, 0, 4}, {1, 16, 4}, {1, 16, 4}, {1, 16, 20}, {1, 0, 20}}},
      {"EintauchenAnAussenecke",
       {"G0 X0 Y10 Z0", "G42 G1 X0 Y0", "G1 X20 Y0", "G1 Z-1", "G1 X20 Y20", "G40 G1 X0 Y20",
        "M30"},
       {{0, 0, 10},
        {1, 0, -4},
        {1, 20, -4},
        {3, 24, 0, 20, 0},
        {1, 24, 0},
        {1, 24, 20},
        {1, 0, 20}}},
  };
  for (const Bahnfall& f : faelle) {
    const Elementfolge e = Lauf3(f.programm);
    EXPECT_EQ(e.ergebnis, "ok") << f.name;
    const auto zuege = e.Bewegungen();
    ASSERT_EQ(zuege.size(), f.zuege.size()) << f.name;
    for (std::size_t k = 0; k < zuege.size(); ++k) {
      const auto& w = zuege[k].WkstKoord;
      const Zug& z = f.zuege[k];
      EXPECT_EQ(zuege[k].Nummer, z.nummer) << f.name << " Zug " << k;
      EXPECT_NEAR(w[1], z.x, f.toleranz) << f.name << " Zug " << k;
      EXPECT_NEAR(w[2], z.y, f.toleranz) << f.name << " Zug " << k;
      // Without a zero point the machine goes exactly where the offset path says.
      EXPECT_EQ(zuege[k].Koord[1], w[1]) << f.name << " Zug " << k;
      EXPECT_EQ(zuege[k].Koord[2], w[2]) << f.name << " Zug " << k;
      if (z.nummer == 2 || z.nummer == 3) {
        EXPECT_NEAR(w[4], z.i, 1e-9) << f.name << " Zug " << k;
        EXPECT_NEAR(w[5], z.j, 1e-9) << f.name << " Zug " << k;
      }
    }
  }
}

struct Meldefall {
  const char* name;
  std::vector<std::string> programm;
  std::string ergebnis;
};

TEST(Radiuskorrektur, MeldungenAmSatzDesElements) {
  const std::string anfang = "G0 X0 Y-10 Z0";
  const std::vector<Meldefall> faelle = {
      {"BogenInnenZuKlein",
       {anfang, "G41 G1 X0 Y0", "G1 X10 Y0", "G3 X10 Y6 I0 J3", "G40 G1 X0 Y20", "M30"},
       "error: " + K(85) + " @4"},
      {"BogenradiusGleichKorrekturradius",
       {anfang, "G41 G1 X0 Y0", "G1 X10 Y0", "G3 X10 Y8 I0 J4", "G40 G1 X0 Y20", "M30"},
       "error: " + K(85) + " @4"},
      // The offset circle meets the short line's offset only beyond its end.
      {"SchnittHinterDemGeradenende",
       {"G0 X30 Y0 Z0", "G41 G1 X20 Y0", "G3 X0 Y20 I-20 J0", "G1 X0 Y18", "G40 G1 X20 Y18", "M30"},
       "error: " + K(90) + " @3"},
      {"KurzeStufeZuSpitz",
       {anfang, "G41 G1 X0 Y0", "G1 X20 Y0", "G1 X20 Y-1", "G1 X40 Y-1", "G40 G1 X40 Y-10", "M30"},
       "warning: " + K(87) + " @4"},
      {"EndpunktZuNahAmVorherigen",
       {anfang, "G41 G1 X0 Y0", "G1 X20 Y0", "G1 X20 Y1", "G1 X40 Y1", "G40 G1 X40 Y-10", "M30"},
       "warning: " + K(88) + " @4"},
      {"EilgangInDerKontur",
       {anfang, "G41 G1 X0 Y0", "G0 X20 Y0", "G1 X20 Y20", "G40 G1 X0 Y20", "M30"},
       "warning: " + K(94) + " @3"},
      {"NullpunktInDerKontur",
       {anfang, "G41 G1 X0 Y0", "G1 X20 Y0", "G54", "G1 X20 Y20", "G40 G1 X0 Y20", "M30"},
       "error: G54" + K(95) + " @4"},
      {"OhneG40",
       {anfang, "G41 G1 X0 Y0", "G1 X20 Y0", "G1 X20 Y20", "M30"},
       "error: " + K(96) + " @4"},
      {"EilgangStattAnfahrt",
       {anfang, "G41", "G0 X10 Y0", "G40 G1 X0 Y0", "M30"},
       "error: G41-" + K(79) + "|" + K(80) + " @3"},
      {"EilgangStattAnfahrtBeiG42",
       {anfang, "G42", "G0 X10 Y0", "G40 G1 X0 Y0", "M30"},
       "error: G41-" + K(79) + "|" + K(80) + " @3"},
      {"G41Zweimal", {anfang, "G41", "G42", "G1 X10 Y0", "M30"}, "error: G41" + K(76) + " @3"},
      {"G42InDerKontur",
       {anfang, "G42 G1 X0 Y0", "G1 X20 Y0", "G41", "G1 X20 Y20", "G40 G1 X0 Y20", "M30"},
       "error: G42" + K(76) + " @4"},
      {"G40VorDerAnfahrt",
       {anfang, "G41", "G40", "G1 X10 Y0", "M30"},
       "error: G40" + K(78) + " @3"},
      {"AnfahrtOhneKontur",
       {anfang, "G41 G1 X0 Y0", "G40 G1 X10 Y0", "M30"},
       "error: G40" + K(78) + " @3"},
      {"G45AufBogen",
       {anfang, "G41 G45 D5", "G2 X10 Y0 I5 J5", "G1 X30 Y0", "G40 G1 X0 Y20", "M30"},
       "error: " + K(86) + " @3"},
      {"G40OhneG41", {anfang, "G40", "G1 X10 Y0", "M30"}, "ok"},
      {"SchwenkenNachG40",
       {anfang, "G41 G1 X0 Y0", "G1 X20 Y0", "G40", "G16 CR5", "G1 X0 Y20", "M30"},
       "error: " + K(142) + " @5"},
  };
  for (const Meldefall& f : faelle) {
    const Elementfolge e = Lauf3(f.programm);
    EXPECT_EQ(e.ergebnis, f.ergebnis) << f.name;
  }
}

// Bad contours end with a message or run through, with finite coordinates only.
TEST(Radiuskorrektur, UnsinnigeKonturen) {
  std::vector<std::string> zacken = {"G0 X0 Y-10 Z0", "G42 G1 X0 Y0"};
  for (int i = 1; i <= 20000; ++i)
    zacken.push_back("G1 X" + std::to_string(i * 0.01) + " Y" + (i % 2 ? "0.003" : "0"));
  zacken.insert(zacken.end(), {"G40 G1 X300 Y-10", "M30"});
  const std::vector<Meldefall> faelle = {
      {"WerkzeugGroesserAlsTasche",
       {"G0 X1 Y1 Z0", "G42 G1 X0 Y0", "G1 X0 Y3", "G1 X3 Y3", "G1 X3 Y0", "G1 X0 Y0",
        "G40 G1 X1 Y1", "M30"},
       "warning: " + K(87) + " @3"},
      {"NullLaengen",
       {"G0 X0 Y-10 Z0", "G41 G1 X0 Y0", "G1 X0 Y0", "G1 X20 Y0", "G1 X20 Y0", "G1 X20 Y0",
        "G1 X20 Y20", "G40 G1 X0 Y20", "M30"},
       "ok"},
      {"FastTangentialeBoegen",
       {"G0 X0 Y-10 Z0", "G41 G1 X0 Y0", "G1 X20 Y0", "G3 X30 Y10.000001 I0 J10",
        "G2 X40 Y20 I10 J0", "G40 G1 X50 Y20", "M30"},
       "ok"},
      {"VieleWinzigeStuecke", zacken, "warning: " + K(87) + " @3"},
  };
  for (const Meldefall& f : faelle) {
    const Elementfolge e = Lauf3(f.programm);
    EXPECT_EQ(e.ergebnis, f.ergebnis) << f.name;
    for (const auto& m : e.elemente)
      for (int i = 1; i <= 8; ++i) ASSERT_TRUE(std::isfinite(m.WkstKoord[i])) << f.name;
  }
}

}  // namespace
}  // namespace tessaro::test
