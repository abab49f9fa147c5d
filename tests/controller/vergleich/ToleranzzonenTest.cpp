#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "controller/simulation/Voxelfeld.h"
#include "controller/vergleich/Teilevergleich.h"
#include "controller/vergleich/Toleranzzonen.h"

namespace tessaro {
namespace {

// The zone by its definition: the whole cube searched, outside the box air.
Toleranzzone Gesucht(const Voxelfeld& f, int x, int y, int z, int t) {
  bool material = false, luft = false;
  for (int a = x - t; a <= x + t; ++a)
    for (int b = y - t; b <= y + t; ++b)
      for (int c = z - t; c <= z + t; ++c) {
        const bool m = f.ImGitter(a, b, c) && f.LiesVoxelByte(a, b, c, 0) != 0;
        material |= m;
        luft |= !m;
      }
  return !luft ? Toleranzzone::Kern : material ? Toleranzzone::Rand : Toleranzzone::Fern;
}

// Random parts of a few shapes, also thinner than the cube, against the search per voxel.
TEST(ToleranzzonenTest, SeparablePassesGiveTheZonesOfTheWholeCube) {
  std::mt19937 zufall(7);
  struct Fall {
    int x, y, z, t;
    double luft;  // share of air voxels
  };
  for (const Fall& fall : {Fall{9, 7, 6, 1, 0.1}, Fall{9, 7, 6, 1, 0.9}, Fall{11, 5, 8, 2, 0.005},
                           Fall{4, 12, 3, 2, 0.02}, Fall{13, 9, 10, 3, 0.002}}) {
    Voxelfeld muster, original;
    ASSERT_TRUE(muster.Anlegen(fall.x, fall.y, fall.z));
    ASSERT_TRUE(original.Anlegen(fall.x, fall.y, fall.z));
    std::bernoulli_distribution luft(fall.luft);
    for (int x = 0; x <= fall.x; ++x)
      for (int y = 0; y <= fall.y; ++y)
        for (int z = 0; z <= fall.z; ++z)
          if (luft(zufall)) {
            muster.SetzeVoxel(x, y, z, 0, 0, 0);
            original.SetzeVoxel(x, y, z, 0, 0, 0);
          }
    ToleranzzonenAnlegen(muster, fall.t);
    int kern = 0, fern = 0;
    for (int x = 1; x <= fall.x; ++x)
      for (int y = 1; y <= fall.y; ++y)
        for (int z = 1; z <= fall.z; ++z) {
          const auto zone = static_cast<Toleranzzone>(muster.LiesVoxelByte(x, y, z, 0));
          ASSERT_EQ(zone, Gesucht(original, x, y, z, fall.t))
              << x << "," << y << "," << z << " t=" << fall.t << " luft=" << fall.luft;
          kern += zone == Toleranzzone::Kern;
          fern += zone == Toleranzzone::Fern;
        }
    // The rows reach the zones they are there for; a part thinner than the cube has no core.
    const bool duenn = std::min({fall.x, fall.y, fall.z}) < 2 * fall.t + 1;
    if (duenn) {
      EXPECT_EQ(kern, 0) << fall.x;
    } else if (fall.luft <= 0.01) {
      EXPECT_GT(kern, 0) << fall.x;
    }
    if (fall.luft >= 0.9) {
      EXPECT_GT(fern, 0) << fall.x;
    }
  }
}

TEST(ToleranzzonenTest, ToleranceIsWholeVoxelsAndAtLeastOne) {
  EXPECT_EQ(ToleranzVoxel(0.1, 4.0), 1);
  EXPECT_EQ(ToleranzVoxel(0, 4.0), 1);
  EXPECT_EQ(ToleranzVoxel(0.5, 4.0), 2);
  EXPECT_EQ(ToleranzVoxel(0.7, 5.0), 4);  // 3.5 rounds to the even 4
  EXPECT_EQ(ToleranzVoxel(1e300, 5.0), 1000000);
}

}  // namespace
}  // namespace tessaro
