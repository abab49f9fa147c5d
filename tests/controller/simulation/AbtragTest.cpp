#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "support/Simulationsprobe.h"

namespace tessaro::test {
namespace {

TEST(AbtragTest, PlungeRemovesExactlyTheColumnsUnderTheTool) {
  Simulationsprobe p({"T5", "S2000 M3", "F200", "G0 X20 Y15 Z25", "G1 Z15", "M30"});
  KleinesTeil(p.lauf);
  ASSERT_EQ(p.Simulieren(), "ok");
  const Voxelfeld& f = p.st().voxelfeld;
  const Tiefenkarte& unten = p.st().werkzeugraster.SchneidenKarten.karten[6];
  const int px = p.V(20), py = p.V(15), pz = p.V(15);
  std::set<std::pair<int, int>> erwartet, entfernt;
  for (int a = unten.AMin(); a <= unten.AMax(); ++a)
    for (int b = unten.BMin(); b <= unten.BMax(); ++b) {
      const KartenZelle& z = unten.Zelle(a, b);
      if (!z.belegt) continue;
      erwartet.insert({px + a, py + b});
      // Cut down to the tool's bottom surface and not a voxel deeper.
      EXPECT_EQ(f.LiesVoxelByte(px + a, py + b, pz + z.tiefe, 0), 0) << a << "," << b;
      EXPECT_NE(f.LiesVoxelByte(px + a, py + b, pz + z.tiefe - 1, 0), 0) << a << "," << b;
    }
  for (int x = 1; x <= f.MaxX; ++x)
    for (int y = 1; y <= f.MaxY; ++y)
      for (int z = 1; z <= f.MaxZ; ++z)
        if (f.LiesVoxelByte(x, y, z, 0) == 0) entfernt.insert({x, y});
  EXPECT_GT(erwartet.size(), 20u);
  EXPECT_EQ(entfernt, erwartet);
}

TEST(AbtragTest, RapidThroughTheBlockRemovesNothing) {
  for (const bool ueberwacht : {false, true}) {
    Simulationsprobe p({"T5", "G0 X20 Y15 Z10", "G0 X30", "M30"});
    KleinesTeil(p.lauf);
    p.st().einrichtung.KollisionAn = ueberwacht;
    const std::string ergebnis = p.Simulieren();
    EXPECT_EQ(ergebnis, ueberwacht ? "error: " + K(8) + " @2" : "ok");
    const Voxelfeld& f = p.st().voxelfeld;
    EXPECT_EQ(p.Material(), long(f.MaxX) * f.MaxY * f.MaxZ) << ueberwacht;
  }
}

// Inside the material, a feed upwards cuts the layer above the tool, unless
// it is a pure Z retract (the transform's axis code -4).
TEST(AbtragTest, PureZRetractRemovesNothingEvenWithFeed) {
  for (const int achsen : {-4, 4}) {
    Simulationsprobe p({"M30"});
    KleinesTeil(p.lauf);
    p.st().einrichtung.KollisionAn = false;
    p.Beginnen();
    for (const TMaschinenElement& e :
         {Element('T', 5), Element('S', 0, 2000), Element('F', 0, 200), Element('M', 3)})
      p.Ausfuehren(e);
    p.Ausfuehren(Bewegung(0, {20, 15, 5}));
    const long vorher = p.Material();
    p.Ausfuehren(Bewegung(1, {20, 15, 10}, achsen));
    EXPECT_EQ(p.Beenden(), "ok");
    if (achsen == -4)
      EXPECT_EQ(p.Material(), vorher);
    else
      EXPECT_LT(p.Material(), vorher);
  }
}

TEST(AbtragTest, MachiningTimeOfAKnownProgram) {
  // Rapid from the change point (-100, 100, 100): 157.8 mm at 30000 mm/min;
  // 100 mm at 1000 mm/min; a dwell of 30 s; one tool change.
  Simulationsprobe p({"T5", "S1000 M3", "F1000", "G0 X0 Y0 Z30", "G1 X100", "G4 U30", "M30"});
  KleinesTeil(p.lauf);
  ASSERT_EQ(p.Simulieren(), "ok");
  const double erwartet = 0.06 + std::sqrt(100.0 * 100 + 100 * 100 + 70 * 70) / 30000 + 0.1 + 0.5;
  EXPECT_NEAR(p.st().abtrag.Bearbeitungszeit, erwartet, 0.001);
  EXPECT_EQ(p.lauf.quelle.status.ZeitMin, "0  min");
  EXPECT_EQ(p.lauf.quelle.status.ZeitS, "39   s");
}

// Far beyond the grid the tool travels without touching memory it must not.
TEST(AbtragTest, WildProgramsEndWithAMessageOrNormally) {
  const std::vector<std::vector<std::string>> programme = {
      {"T5", "S1000 M3", "F1000", "G1 X1000000 Y-1000000 Z1000000", "G1 X-999999999 Z-999999999",
       "M30"},
      {"T5", "S1000 M3", "F1000", "G0 X0 Y0 Z30", "G2 X2000000 Y0 I1000000 J0", "M30"},
      {"T5", "S1000 M3", "F1000", "G0 X-5 Y-5 Z5", "G1 X45 Y35 Z-5", "G1 X-5", "M30"},
  };
  for (const auto& programm : programme) {
    Simulationsprobe p(programm);
    KleinesTeil(p.lauf);
    p.st().einrichtung.KollisionAn = false;
    const std::string e = p.Simulieren();
    EXPECT_TRUE(e == "ok" || e.rfind("error: ", 0) == 0) << e;
    EXPECT_TRUE(std::isfinite(p.st().abtrag.Bearbeitungszeit));
  }
}

TEST(AbtragTest, ArcChordCounts) {
  const double pi = 3.14159265358979323846;
  struct Fall {
    double rho, delta, dz, ppm;
    int sehnen;
  };
  const Fall faelle[] = {
      {10, pi, 0, 3, 13},                            // L = 11.8
      {10, -pi, 0, 3, 13},                           // clockwise alike
      {10, 2 * pi, 0, 3, 26},  {0.1, 0.1, 0, 3, 0},  // too short for a chord
      {1, 0.1, 40, 3, 44},                           // a steep helix counts its Z change
      {1e6, pi, 0, 3, 100000},                       // far outside any grid: bounded
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Sehnenzahl(f.rho, f.delta, f.dz, f.ppm), f.sehnen) << f.rho;
}

TEST(AbtragTest, SwivelStepCounts) {
  struct Fall {
    double summe, groesste;
    bool eilgang;
    int schritte;
  };
  const Fall faelle[] = {
      {40, 40, false, 12},  {52, 42, false, 12}, {30, 30, true, 3},
      {3.9, 3.9, false, 0}, {15, 15, true, 0},   {540, 180, false, 45},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Schwenkschritte(f.summe, f.groesste, f.eilgang), f.schritte) << f.summe;
}

// A swivel before every block: each move restamps the tool; the run stays bounded.
TEST(AbtragTest, SwivelEveryBlock) {
  Simulationsprobe p({"M30"});
  KleinesTeil(p.lauf);
  p.st().einrichtung.KollisionAn = false;
  p.Beginnen();
  p.st().nullpunkte.Nullpunkt = 54;
  for (const TMaschinenElement& e :
       {Element('T', 5), Element('S', 0, 2000), Element('F', 0, 500), Element('M', 3)})
    p.Ausfuehren(e);
  for (int i = 0; i < 40 && !p.st().meldungen.LaufFehlerGesetzt(); ++i) {
    TMaschinenElement s = Element('G', 15);
    s.WkstKoord[1] = (i * 37) % 360 - 180;
    s.WkstKoord[2] = (i * 53) % 180 - 90;
    s.WkstKoord[3] = (i * 71) % 360;
    p.Ausfuehren(s);
    p.Ausfuehren(Bewegung(i % 2 ? 1 : 0, {20.0 + i % 5, 15, 18}, 7));
  }
  EXPECT_EQ(p.st().abtrag.SchwenkA, WinkelBegrenzen(p.st().nullpunkte.Verschiebung[4]));
  EXPECT_EQ(p.Beenden(), "ok");
}

}  // namespace
// The depth shade of a cut at workpiece Z 1.5325 comes out with red 170; it
// must not read as uncut interior material (170 in all bytes).
TEST(AbtragTest, CutSurfacesNeverReadAsInterior) {
  Simulationsprobe p({"T5", "S2000 M3", "F200", "G0 X5 Y15 Z25", "G1 Z1.5325", "G1 X35", "G0 Z25",
                      "M30"});
  KleinesTeil(p.lauf);
  p.st().einrichtung.KollisionAn = false;  // the shaft goes deep
  ASSERT_EQ(p.Simulieren(), "ok");
  const Voxelfeld& f = p.st().voxelfeld;
  long halb = 0, innen = 0;
  for (int x = 1; x <= f.MaxX; ++x)
    for (int y = 1; y <= f.MaxY; ++y)
      for (int z = 1; z <= f.MaxZ; ++z) {
        const std::uint8_t* v = f.Voxel(x, y, z);
        const bool rot = v[0] == InnenFarbe, gruen = v[1] == InnenFarbe;
        innen += rot && gruen && v[2] == InnenFarbe;
        halb += (rot || gruen) && !(rot && gruen && v[2] == InnenFarbe);
      }
  EXPECT_GT(innen, 1000);
  EXPECT_EQ(halb, 0);
}

}  // namespace tessaro::test
