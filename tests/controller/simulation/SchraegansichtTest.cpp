// The oblique picture and the view from below on voxel scenes laid out by hand.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <tuple>
#include <vector>

#include "controller/simulation/Schraegansicht.h"
#include "controller/simulation/Voxelfeld.h"

namespace tessaro {
namespace {

// An empty grid (every voxel air) with the picture extents of the oblique projection.
struct Szene {
  Szene(int maxX, int maxY, int maxZ) {
    EXPECT_TRUE(f.Anlegen(maxX, maxY, maxZ));
    std::memset(f.Daten(), 0, f.GroesseInBytes());
    f.BildBreite = maxX + maxY / 2;
    f.BildHoehe = maxZ + maxY / 2;
    s.Neu();
  }
  void Innen(int x, int y, int z) { f.SetzeVoxel(x, y, z, InnenFarbe, InnenFarbe, InnenFarbe); }

  Voxelfeld f;
  Schraegansicht s{f};
};

TEST(SchraegansichtTest, KnownVoxelsLandOnTheirPixelsWithTheirDepth) {
  Szene sz(100, 100, 50);
  ASSERT_EQ(sz.f.BildHoehe, 100);
  // voxel (x, y, z) and colour -> pixel (x + y div 2, BildHoehe - z - y div 2)
  const std::vector<std::tuple<int, int, int, int, int>> faelle = {
      {100, 100, 50, 150, 0}, {1, 1, 1, 1, 99}, {37, 20, 12, 47, 78}, {60, 7, 33, 63, 64}};
  for (const auto& [x, y, z, c, r] : faelle) sz.f.SetzeVoxel(x, y, z, 10, 20, 30 + y);
  sz.s.BildVorn();
  for (const auto& [x, y, z, c, r] : faelle) {
    EXPECT_EQ(sz.s.WerkstueckBild.Pixel(c, r), Bgra(10, 20, 30 + y)) << x << "," << y << "," << z;
    EXPECT_EQ(sz.s.TiefeVorn(c, r), y);
  }
  EXPECT_EQ(sz.s.WerkstueckBild.Pixel(0, 0), Durchsichtig);
  EXPECT_EQ(sz.s.TiefeVorn(0, 0), Tiefenspeicher::KeinTreffer);
  EXPECT_EQ(sz.s.TiefeVorn(100, 50), Tiefenspeicher::KeinTreffer);
}

// The nearer voxel of two on one ray hides the other, and a redraw after the
// near one is cut starts at the cached depth and finds the far one.
TEST(SchraegansichtTest, PartialRedrawFollowsTheRayPastACutVoxel) {
  Szene sz(40, 40, 40);
  sz.f.SetzeVoxel(20, 10, 20, 200, 10, 10);  // pixel (25, 20 + 20 - 20 - 5) = (25, 35)
  sz.f.SetzeVoxel(15, 20, 15, 10, 200, 10);  // on the same ray, behind
  sz.s.BildVorn();
  EXPECT_EQ(sz.s.WerkstueckBild.Pixel(25, 35), Bgra(200, 10, 10));
  sz.f.SetzeVoxel(20, 10, 20, 0, 0, 0);
  sz.s.BildNeuTeil({20, 30, 30, 40});
  EXPECT_EQ(sz.s.WerkstueckBild.Pixel(25, 35), Bgra(10, 200, 10));
  EXPECT_EQ(sz.s.TiefeVorn(25, 35), 20);
}

// An interior voxel alone at the front, with coloured voxels on the rays of its
// four diagonal neighbour pixels: grey in the partial redraw, then each byte
// the average of theirs, kept in the voxel.
TEST(SchraegansichtTest, FullRedrawColoursExposedInteriorFromItsNeighbours) {
  Szene sz(100, 40, 60);
  const int h = sz.f.BildHoehe;  // 80
  sz.Innen(50, 10, 20);          // pixel (55, h - 25)
  sz.Innen(50, 11, 20);          // material behind: not loose
  const std::vector<std::tuple<int, int, int, int, int>> nachbarn = {
      {51, 21, 100, 20, 40}, {49, 19, 60, 40, 80}, {51, 19, 120, 60, 10}, {49, 21, 80, 80, 30}};
  for (const auto& [x, z, rot, gruen, blau] : nachbarn) {
    sz.f.SetzeVoxel(x, 10, z, rot, gruen, blau);
    sz.Innen(x, 11, z);
  }
  sz.s.BildVorn();
  EXPECT_EQ(sz.s.WerkstueckBild.Pixel(55, h - 25), Bgra(170, 170, 170));
  sz.s.BildNeuGanz();
  EXPECT_EQ(sz.s.WerkstueckBild.Pixel(55, h - 25), Bgra(90, 50, 40));
  const std::uint8_t* v = sz.f.Voxel(50, 10, 20);
  EXPECT_EQ(std::vector<int>(v, v + 3), (std::vector<int>{90, 50, 40}));
}

// In front of the interior voxel a coloured one wins over the neighbours.
TEST(SchraegansichtTest, FullRedrawTakesTheColourInFrontOfExposedInterior) {
  Szene sz(100, 40, 60);
  sz.Innen(50, 10, 20);
  sz.Innen(50, 11, 20);
  sz.f.SetzeVoxel(50, 9, 20, 33, 44, 55);  // in front, on another ray
  sz.f.SetzeVoxel(49, 10, 20, 1, 2, 3);    // beside it, so it is not loose either
  sz.s.BildNeuGanz();
  EXPECT_EQ(sz.s.WerkstueckBild.Pixel(55, sz.f.BildHoehe - 25), Bgra(33, 44, 55));
}

TEST(SchraegansichtTest, FullRedrawClearsLooseVoxelsOnly) {
  struct Fall {
    bool hinten, seite, vorn;
    bool bleibt;
  };
  const std::vector<Fall> faelle = {{false, false, false, false},
                                    {true, false, false, true},
                                    {false, true, false, false},
                                    {false, false, true, false},
                                    {false, true, true, true}};
  for (const Fall& fall : faelle) {
    Szene sz(60, 40, 40);
    sz.f.SetzeVoxel(30, 20, 20, 90, 90, 90);  // pixel (40, BildHoehe - 30)
    std::vector<std::array<int, 2>> gesetzt = {{30, 20}};
    if (fall.hinten) sz.Innen(30, 21, 20), gesetzt.push_back({30, 21});
    if (fall.seite) sz.Innen(31, 20, 20), gesetzt.push_back({31, 20});
    if (fall.vorn) sz.Innen(30, 19, 20), gesetzt.push_back({30, 19});
    sz.s.BildNeuGanz();
    const bool da = sz.f.LiesVoxelByte(30, 20, 20, 0) != 0;
    EXPECT_EQ(da, fall.bleibt) << fall.hinten << fall.seite << fall.vorn;
    // A voxel taken off names its column, so the part is read back there.
    const Spaltenbereich& g = sz.f.GeleerteSpalten();
    bool weg = false;
    for (const auto [x, y] : gesetzt)
      if (sz.f.LiesVoxelByte(x, y, 20, 0) == 0) {
        weg = true;
        EXPECT_TRUE(x >= g.xVon && x <= g.xBis && y >= g.yVon && y <= g.yBis) << x << "," << y;
      }
    EXPECT_EQ(g.Leer(), !weg);
    const int c = 40, r = sz.f.BildHoehe - 30;
    EXPECT_EQ(sz.s.WerkstueckBild.Pixel(c, r) == Bgra(90, 90, 90), fall.bleibt);
  }
}

// A plate with a square hole through it along y: from behind and below, the
// ray through the middle of the hole sees nothing, the plate shows its back face.
TEST(SchraegansichtTest, RearViewLooksThroughAThroughHole) {
  Szene sz(60, 10, 60);
  for (int x = 1; x <= 60; ++x)
    for (int y = 1; y <= 10; ++y)
      for (int z = 1; z <= 60; ++z) {
        const bool loch = x >= 20 && x <= 40 && z >= 20 && z <= 40;
        if (loch) continue;
        if (y == 10)
          sz.f.SetzeVoxel(x, y, z, 188, 238, 180);
        else
          sz.Innen(x, y, z);
      }
  sz.s.BildHinten();
  // voxel (x, MaxY, z) -> pixel (BildBreite - x - 5, BildHoehe - z - 5)
  const int b = sz.f.BildBreite, h = sz.f.BildHoehe;
  EXPECT_EQ(sz.s.HintenBild.Pixel(b - 30 - 5, h - 30 - 5), Durchsichtig);
  EXPECT_EQ(sz.s.TiefeHinten(b - 30 - 5, h - 30 - 5), 10);
  EXPECT_EQ(sz.s.HintenBild.Pixel(b - 10 - 5, h - 10 - 5), Bgra(188, 238, 180));
  EXPECT_EQ(sz.s.HintenBild.Pixel(b - 50 - 5, h - 50 - 5), Bgra(188, 238, 180));
  // The front picture is a picture of its own and untouched.
  EXPECT_EQ(sz.s.WerkstueckBild.Pixel(b - 10 - 5, h - 10 - 5), Durchsichtig);
}

}  // namespace
}  // namespace tessaro
