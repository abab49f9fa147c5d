#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "controller/simulation/Voxelfeld.h"
#include "controller/vergleich/Teilevergleich.h"
#include "controller/vergleich/Toleranzzonen.h"

namespace tessaro {
namespace {

// What the cube around a voxel holds, by its definition: the whole cube
// searched, outside the box air.
struct Wuerfelinhalt {
  bool material = false, luft = false;
};
Wuerfelinhalt Gesucht(const Voxelfeld& f, int x, int y, int z, int t) {
  Wuerfelinhalt w;
  w.luft =
      x - t < 1 || y - t < 1 || z - t < 1 || x + t > f.MaxX || y + t > f.MaxY || z + t > f.MaxZ;
  for (int a = std::max(x - t, 1); a <= std::min(x + t, f.MaxX); ++a)
    for (int b = std::max(y - t, 1); b <= std::min(y + t, f.MaxY); ++b)
      for (int c = std::max(z - t, 1); c <= std::min(z + t, f.MaxZ); ++c) {
        const bool m = f.LiesVoxelByte(a, b, c, 0) != 0;
        w.material |= m;
        w.luft |= !m;
      }
  return w;
}

bool Bit(const std::uint64_t* spalte, int z) {
  return spalte[z / 64] >> (z % 64) & 1;
}

// Random parts, also thinner than the cube and higher than one word of bits,
// against the search per voxel.
TEST(ToleranzzonenTest, SeparablePassesGiveWhatTheWholeCubeHolds) {
  std::mt19937 zufall(7);
  struct Fall {
    int x, y, z, t;
    double luft;  // share of air voxels; 1: only the voxels of `material`
    std::vector<std::array<int, 3>> material = {};
  };
  // Cubes larger than a word of bits, far apart so that air lies between.
  const std::vector<std::array<int, 3>> weit = {{3, 2, 50}, {5, 4, 260}};
  const std::vector<std::array<int, 3>> weiter = {{2, 2, 100}, {1, 3, 500}};
  for (const Fall& fall :
       {Fall{9, 7, 6, 1, 0.1}, Fall{9, 7, 6, 1, 0.9}, Fall{11, 5, 8, 2, 0.005},
        Fall{4, 12, 3, 2, 0.02}, Fall{13, 9, 10, 3, 0.002}, Fall{5, 4, 150, 40, 0.001},
        Fall{6, 5, 300, 70, 1, weit}, Fall{3, 3, 600, 130, 1, weiter}}) {
    Voxelfeld teil;
    ASSERT_TRUE(teil.Anlegen(fall.x, fall.y, fall.z));
    std::bernoulli_distribution luft(fall.luft);
    for (int x = 0; x <= fall.x; ++x)
      for (int y = 0; y <= fall.y; ++y)
        for (int z = 0; z <= fall.z; ++z)
          if (luft(zufall)) teil.SetzeVoxel(x, y, z, 0, 0, 0);
    for (const auto& [x, y, z] : fall.material) teil.SetzeVoxel(x, y, z, 88, 99, 111);
    Toleranzzonen zonen;
    zonen.Anlegen(teil, fall.t);
    ASSERT_TRUE(zonen.PasstZu(teil));
    int kern = 0, fern = 0;
    for (int x = 1; x <= fall.x; ++x)
      for (int y = 1; y <= fall.y; ++y)
        for (int z = 1; z <= fall.z; ++z) {
          const Wuerfelinhalt w = Gesucht(teil, x, y, z, fall.t);
          ASSERT_EQ(Bit(zonen.Nah(x, y), z), w.material)
              << x << "," << y << "," << z << " t=" << fall.t << " luft=" << fall.luft;
          ASSERT_EQ(Bit(zonen.Kern(x, y), z), !w.luft)
              << x << "," << y << "," << z << " t=" << fall.t << " luft=" << fall.luft;
          kern += !w.luft;
          fern += !w.material;
        }
    // The rows reach what they are there for; a part thinner than the cube has no core.
    const bool duenn = std::min({fall.x, fall.y, fall.z}) < 2 * fall.t + 1;
    if (duenn) {
      EXPECT_EQ(kern, 0) << fall.x;
    } else if (fall.luft <= 0.01) {
      EXPECT_GT(kern, 0) << fall.x;
    }
    if (fall.luft >= 0.9) {
      EXPECT_GT(fern, 0) << fall.x;
      EXPECT_LT(fern, fall.x * fall.y * fall.z) << fall.x;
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
