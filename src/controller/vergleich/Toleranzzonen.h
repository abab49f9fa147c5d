#pragma once
// The sample solution's finished part turned into the zones the comparison
// asks about: where a learner's part may differ from it within the tolerance
// and where it may not. The cube of (2t + 1)^3 voxels around each voxel is
// tested with separable passes (a running count along x, then y, then z), so
// the cost is a few sweeps over the grid whatever t is.

#include <cstdint>

namespace tessaro {

class Voxelfeld;

// What the first byte of each voxel of the blank's box holds afterwards.
enum class Toleranzzone : std::uint8_t {
  Fern = 0,  // the cube holds no material of the sample: material here is left over
  Rand = 1,  // the cube holds both: the tolerance allows either
  Kern = 2,  // the cube holds no air of the sample (outside the blank is air): air here is overcut
};

// Replaces the part in `muster` by its zones for a tolerance of t >= 1 voxels;
// the colours are gone then. Needs one plane of counters, no second field.
void ToleranzzonenAnlegen(Voxelfeld& muster, int t);

}  // namespace tessaro
