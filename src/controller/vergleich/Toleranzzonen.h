#pragma once
// The sample solution's finished part turned into what the comparison asks
// of every voxel: is there sample material anywhere in the cube of
// (2t + 1)^3 voxels around it, and is there sample air anywhere in it
// (outside the blank counts as air)? Each column along z is a row of bits,
// and the cube is three separable passes (along z, y, x), each a running
// OR or AND by doubling, so a few sweeps over bits cost what one reading of
// the voxel field costs. The sample's field is not needed afterwards.

#include <cstdint>
#include <vector>

namespace tessaro {

class Voxelfeld;

class Toleranzzonen {
 public:
  // From the finished part in `muster` for a tolerance of t >= 1 voxels.
  void Anlegen(const Voxelfeld& muster, int t);
  // A field of the same extents and scale.
  bool PasstZu(const Voxelfeld& f) const;

  // The bits of column (x, y), x in 1..MaxX, y in 1..MaxY; bit z stands for
  // voxel z (1..MaxZ), the bits beyond carry no meaning. Material nearby:
  // the cube holds sample material. Core: the cube holds no sample air.
  const std::uint64_t* Nah(int x, int y) const { return nah_.data() + Spalte(x, y); }
  const std::uint64_t* Kern(int x, int y) const { return kern_.data() + Spalte(x, y); }
  int Worte() const { return worte_; }

 private:
  std::size_t Spalte(int x, int y) const {
    return (static_cast<std::size_t>(x - 1) * maxY_ + (y - 1)) * worte_;
  }

  int maxX_ = 0, maxY_ = 0, maxZ_ = 0, worte_ = 0;
  double pixelProMm_ = 0;
  std::vector<std::uint64_t> nah_, kern_;
};

// The material of column (x, y) of a field as bits: bit z set where voxel
// (x, y, z) is material, for z = 1..MaxZ; `worte` words, all written.
void SpalteLesen(const Voxelfeld& f, int x, int y, std::uint64_t* worte, int anzahl);

}  // namespace tessaro
