#pragma once
// How the surface of the part passes a grid point, for each of the 256 ways
// the eight voxels around the point can hold material. Where voxels touch
// only along an edge or at a corner, the surface passes the point more than
// once; each pass gets its own copy of the point, moved a tiny step into the
// voxels on its own side, so that a reader matching vertices by their
// coordinates still sees every edge between exactly two triangles.
//
// Octant o = ox + 2*oy + 4*oz: the voxel on the negative (0) or positive (1)
// side of the point along each axis. Face f = 4*a + i lies between the two
// octants that differ on axis a; i holds their bits on the other two axes,
// the lower axis first. Half-edge h = 2*e + s leaves the point along axis e,
// towards negative (s = 0) or positive (s = 1).

#include <array>
#include <cstdint>

namespace tessaro {

struct Eckenfall {
  // The copy of the point each face uses, -1 where no face is.
  std::array<std::int8_t, 12> kopie{};
  // Per copy, the direction it moves in (-1, 0 or 1 per axis); all 0 where
  // the point is passed once.
  std::array<std::array<std::int8_t, 3>, 4> richtung{};
  std::int8_t kopien = 0;
  // Bit h: at this half-edge four faces meet, and they pair around the air
  // voxels instead of the material voxels.
  std::uint8_t luftpaare = 0;
};

// belegung: bit o set where octant o holds material.
const Eckenfall& Ecke(unsigned belegung);

}  // namespace tessaro
