#pragma once
// The material of the voxel grid as bits, one per voxel, packed along z for
// each (x, y), with a layer of air all round (indices 0 and Max + 1), so that
// the grid can be compared a word of 64 voxels at a time. The surface of the
// part is found from these.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessaro {

class Voxelfeld;
struct Spaltenbereich;

// The column at (x, y), x in 1..MaxX, y in 1..MaxY: bit z set where voxel z,
// 1..MaxZ, holds material; `worte` words of at least MaxZ + 2 bits.
void SpalteLesen(const Voxelfeld& feld, int x, int y, std::uint64_t* worte);

// Word w of a column shifted by one voxel: bit k holds voxel k + 1.
inline std::uint64_t Darueber(const std::uint64_t* spalte, int w, int worte) {
  return spalte[w] >> 1 | (w + 1 < worte ? spalte[w + 1] << 63 : 0);
}

class Materialbits {
 public:
  Materialbits() = default;
  // Every column read from the grid.
  explicit Materialbits(const Voxelfeld& feld);
  // A blank that fills its box: every voxel 1..Max holds material; nothing is read.
  static Materialbits Voll(const Voxelfeld& feld);
  // The columns of the range read again from the grid (of the same extents).
  void Lesen(const Voxelfeld& feld, const Spaltenbereich& spalten);

  int MaxX() const { return mx_; }
  int MaxY() const { return my_; }
  int MaxZ() const { return mz_; }
  bool PasstZu(const Voxelfeld& feld) const;
  int Worte() const { return worte_; }  // per column

  // The column along z at (x, y), x in 0..MaxX + 1, y in 0..MaxY + 1.
  const std::uint64_t* Spalte(int x, int y) const {
    return bits_.data() + (static_cast<std::size_t>(x) * (my_ + 2) + y) * worte_;
  }
  bool Material(int x, int y, int z) const { return (Spalte(x, y)[z >> 6] >> (z & 63)) & 1; }

 private:
  Materialbits(int mx, int my, int mz);
  std::uint64_t* Schreibspalte(int x, int y) {
    return bits_.data() + (static_cast<std::size_t>(x) * (my_ + 2) + y) * worte_;
  }

  int mx_ = 0, my_ = 0, mz_ = 0, worte_ = 0;
  std::vector<std::uint64_t> bits_;
};

}  // namespace tessaro
