// The orthographic views with section planes, on a block with a hole drilled
// through it at X20 Y15.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Simulationsprobe.h"

namespace tessaro::test {
namespace {

class SchnittansichtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KleinesTeil(p.lauf);
    ASSERT_EQ(p.Simulieren(), "ok");
  }
  // The pixel of voxel column a, row u of the view shown.
  std::uint32_t Pixel(Ansicht ansicht, int a, int u) {
    Bildaufbau& b = p.st().bilder;
    const auto [c, r] = b.schnitt.Bildpunkt(ansicht, a, u, p.st().werkstueck.Fenster());
    return b.ZeichenBild.Pixel(c, r);
  }

  Simulationsprobe p{{"T5", "S2000 M3", "F200", "G0 X20 Y15 Z25", "G1 Z-1", "G0 Z25", "M30"}};
};

TEST_F(SchnittansichtTest, FrontSectionThroughTheHoleShowsItsFarWallAndHatchedMaterial) {
  const Voxelfeld& f = p.st().voxelfeld;
  Bildaufbau& b = p.st().bilder;
  const int loch = p.V(20), mitte = p.V(10), voll = p.V(5);
  b.ZeigeAnsicht(Ansicht::Vorn);
  EXPECT_EQ(Pixel(Ansicht::Vorn, loch, mitte), Bgra(238, 183, 180));  // the front face

  b.ZeigeAnsicht(Ansicht::Vorn, f.MaxY - p.V(15));
  const std::uint32_t wand = Pixel(Ansicht::Vorn, loch, mitte);
  EXPECT_NE(wand, Hintergrund);
  EXPECT_NE(wand, Bgra(230, 230, 0));
  EXPECT_NE(wand, Bgra(170, 170, 170));
  int schraffiert = 0;
  // Between the top and bottom faces the cut runs through interior material.
  for (int u = 2; u < f.MaxZ; ++u) {
    const bool strich = (voll + u) % 12 == 0;
    EXPECT_EQ(Pixel(Ansicht::Vorn, voll, u), strich ? Bgra(230, 230, 0) : Bgra(170, 170, 170)) << u;
    schraffiert += strich;
  }
  EXPECT_GT(schraffiert, 0);
}

TEST_F(SchnittansichtTest, TopSectionLooksThroughTheHole) {
  const Voxelfeld& f = p.st().voxelfeld;
  Bildaufbau& b = p.st().bilder;
  b.ZeigeAnsicht(Ansicht::Oben, p.V(10) - 1);
  EXPECT_EQ(Pixel(Ansicht::Oben, p.V(20), p.V(15)), Hintergrund);
  const bool strich = (p.V(5) + p.V(5)) % 12 == 0;
  EXPECT_EQ(Pixel(Ansicht::Oben, p.V(5), p.V(5)), strich ? Bgra(230, 230, 0) : Bgra(170, 170, 170));
  b.ZeigeAnsicht(Ansicht::Oben);
  EXPECT_EQ(Pixel(Ansicht::Oben, p.V(20), p.V(15)), Hintergrund);
  EXPECT_EQ(Pixel(Ansicht::Oben, p.V(5), p.V(5)), Bgra(168, 204, 245));  // the top face
  // At the lowest position the plane lies at z = 1, below where the search ends.
  b.ZeigeAnsicht(Ansicht::Oben, 0);
  for (int x = 1; x <= f.MaxX; ++x)
    for (int y = 1; y <= f.MaxY; ++y) ASSERT_EQ(Pixel(Ansicht::Oben, x, y), Hintergrund);
}

TEST_F(SchnittansichtTest, SideViewLooksFromTheLeftWithYRunningLeft) {
  const Voxelfeld& f = p.st().voxelfeld;
  Bildaufbau& b = p.st().bilder;
  b.ZeigeAnsicht(Ansicht::Seite);
  EXPECT_EQ(Pixel(Ansicht::Seite, 5, 5), Bgra(175, 155, 40));  // the left face
  const auto vorn = b.schnitt.Bildpunkt(Ansicht::Seite, 1, 1, p.st().werkstueck.Fenster());
  const auto hinten = b.schnitt.Bildpunkt(Ansicht::Seite, f.MaxY, 1, p.st().werkstueck.Fenster());
  EXPECT_GT(vorn[0], hinten[0]);
  b.ZeigeAnsicht(Ansicht::Seite, f.MaxX - p.V(20));
  EXPECT_NE(Pixel(Ansicht::Seite, p.V(15), p.V(10)), Bgra(170, 170, 170));
  EXPECT_NE(Pixel(Ansicht::Seite, p.V(15), p.V(10)), Hintergrund);
}

}  // namespace
}  // namespace tessaro::test
