#include <gtest/gtest.h>

#include "support/Simulationsprobe.h"

namespace tessaro::test {
namespace {

// An empty grid with n material voxels that the tool's front meets in one
// step of a rapid move along +X: more than two of them are a collision.
std::string RapidGegenVoxel(int anzahl, int feinheit) {
  Simulationsprobe p;
  KleinesTeil(p.lauf);
  p.lauf.st->einrichtung.Kollisionsfeinheit = feinheit;
  p.Beginnen();
  p.Ausfuehren(Element('T', 5));
  Voxelfeld& f = p.st().voxelfeld;
  for (int x = 0; x <= f.MaxX; ++x)
    for (int y = 0; y <= f.MaxY; ++y)
      for (int z = 0; z <= f.MaxZ; ++z) f.SetzeVoxel(x, y, z, 0, 0, 0);
  p.Ausfuehren(Bewegung(0, {5, 15, 5}));
  const Voxelpunkt start = p.st().abtrag.WkzPos;
  // Cells of the +X map on the tool axis's plane whose front lies equally far ahead.
  const Tiefenkarte& vorn = p.st().werkzeugraster.SchneidenKarten.karten[1];
  int gesetzt = 0, tiefe = 0;
  for (int b = vorn.BMin(); b <= vorn.BMax() && gesetzt < anzahl; ++b) {
    const KartenZelle& z = vorn.Zelle(0, b);
    if (!z.belegt || b < 2) continue;
    if (gesetzt == 0) tiefe = z.tiefe;
    if (z.tiefe != tiefe) continue;
    f.SetzeVoxel(start[0] + tiefe + 10, start[1], start[2] + b, 100, 100, 100);
    ++gesetzt;
  }
  EXPECT_EQ(gesetzt, anzahl);
  p.Ausfuehren(Bewegung(0, {30, 15, 5}));
  return p.Beenden();
}

TEST(KollisionTest, MoreThanTwoVoxelsAreACollision) {
  EXPECT_EQ(RapidGegenVoxel(2, 1), "ok");
  EXPECT_EQ(RapidGegenVoxel(3, 1), "error: " + K(8) + " @1");
}

// Steps between tests pass untested: a collision of one step may go unseen.
TEST(KollisionTest, FinenessSpacesTheTests) {
  EXPECT_EQ(RapidGegenVoxel(3, 30), "ok");
}

TEST(KollisionTest, PlacingTheToolInMaterialInRapidCollides) {
  Simulationsprobe p;
  KleinesTeil(p.lauf);
  p.Beginnen();
  p.Ausfuehren(Element('T', 5));
  p.Ausfuehren(Bewegung(-1, {20, 15, 10}));
  p.Ausfuehren(Bewegung(0, {21, 15, 10}));
  EXPECT_EQ(p.Beenden(), "error: " + K(8) + " @1");
  EXPECT_TRUE(p.lauf.quelle.status.Kollidiert);
}

}  // namespace
}  // namespace tessaro::test
