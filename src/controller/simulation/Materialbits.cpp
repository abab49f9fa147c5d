#include "Materialbits.h"

#include <algorithm>
#include <cstring>

#include "Voxelfeld.h"

namespace tessaro {

namespace {

// Bit i set where voxel i of the eight at p holds material (red byte not 0).
// Most of a grid is untouched interior or cleared air, eight voxels alike.
std::uint64_t Acht(const std::uint8_t* p) {
  constexpr std::uint64_t Innen = 0x0101010101010101ull * InnenFarbe;
  constexpr std::uint64_t Sieben = 0x7F7F7F7F7F7F7F7Full, Oben = 0x8080808080808080ull;
  std::uint64_t w[3];
  std::memcpy(w, p, sizeof w);
  if (w[0] == Innen && w[1] == Innen && w[2] == Innen) return 0xFF;
  if ((w[0] | w[1] | w[2]) == 0) return 0;
  // A byte's top bit tells whether the byte is 0; the red bytes are bytes
  // 0, 3, 6 | 9, 12, 15 | 18, 21 of the three words.
  for (std::uint64_t& x : w) x = (((x & Sieben) + Sieben) | x) & Oben;
  return (w[0] >> 7 & 1) | (w[0] >> 30 & 2) | (w[0] >> 53 & 4) | (w[1] >> 12 & 8) |
         (w[1] >> 35 & 16) | (w[1] >> 58 & 32) | (w[2] >> 17 & 64) | (w[2] >> 40 & 128);
}

}  // namespace

void SpalteLesen(const Voxelfeld& f, int x, int y, std::uint64_t* worte) {
  const std::uint8_t* rot = f.Voxel(x, y, 0);
  const int n = f.MaxZ + 1;  // voxels 0..MaxZ lie in the column
  std::memset(worte, 0, sizeof(std::uint64_t) * ((n + 64) / 64));
  int z = 0;
  for (; z + 8 <= n; z += 8) worte[z >> 6] |= Acht(rot + 3 * z) << (z & 63);
  for (; z < n; ++z) worte[z >> 6] |= static_cast<std::uint64_t>(rot[3 * z] != 0) << (z & 63);
  worte[0] &= ~1ull;  // the plane z = 0 is outside the blank
}

Materialbits::Materialbits(int mx, int my, int mz)
    : mx_(mx), my_(my), mz_(mz), worte_((mz + 2 + 63) / 64) {
  bits_.assign(static_cast<std::size_t>(mx_ + 2) * (my_ + 2) * worte_, 0);
}

Materialbits::Materialbits(const Voxelfeld& f) : Materialbits(f.MaxX, f.MaxY, f.MaxZ) {
  if (f.Angelegt()) Lesen(f, {1, mx_, 1, my_});
}

Materialbits Materialbits::Voll(const Voxelfeld& f) {
  Materialbits b(f.MaxX, f.MaxY, f.MaxZ);
  std::vector<std::uint64_t> voll(b.worte_, 0);
  for (int z = 1; z <= b.mz_; ++z) voll[z >> 6] |= 1ull << (z & 63);
  for (int x = 1; x <= b.mx_; ++x)
    for (int y = 1; y <= b.my_; ++y) std::copy(voll.begin(), voll.end(), b.Schreibspalte(x, y));
  return b;
}

bool Materialbits::PasstZu(const Voxelfeld& f) const {
  return f.MaxX == mx_ && f.MaxY == my_ && f.MaxZ == mz_;
}

void Materialbits::Lesen(const Voxelfeld& f, const Spaltenbereich& s) {
  if (!PasstZu(f)) return;
  for (int x = std::max(s.xVon, 1); x <= std::min(s.xBis, mx_); ++x)
    for (int y = std::max(s.yVon, 1); y <= std::min(s.yBis, my_); ++y)
      SpalteLesen(f, x, y, Schreibspalte(x, y));
}

}  // namespace tessaro
