#pragma once
// The surface of the part as triangles in millimetres, machine coordinates
// (G53): closed, every edge (matched by its end points' coordinates) shared by
// exactly two triangles, each seen counter-clockwise from outside. Its volume
// is the material volume of the grid (Materialvolumen). Flat faces are a few
// large triangles, not one pair per voxel.

#include <array>
#include <cstdint>
#include <vector>

namespace tessaro {

class Materialbits;
class Voxelfeld;

struct Dreieck {
  std::array<std::array<float, 3>, 3> ecken{};
  std::uint32_t farbe = 0;  // 0xRRGGBB of its voxels' faces; 0 without colours
};

struct Teilnetz {
  std::vector<Dreieck> dreiecke;
};

// mitFarben: faces of different colour are not merged, and each triangle
// carries the colour of its voxels (for showing the part); without, the
// faces merge as far as the shape allows (for files). The material is read
// from the grid, or given as bits with the grid for sizes and colours.
Teilnetz NetzBauen(const Voxelfeld& feld, bool mitFarben);
Teilnetz NetzBauen(Materialbits bits, const Voxelfeld& feld, bool mitFarben);

}  // namespace tessaro
