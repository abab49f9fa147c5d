#pragma once
// The tool over the oblique picture: the occupied cells of raster 0 with
// their colours, faint where material in front of the tool hides it.

#include <array>

#include "Pixelpuffer.h"

namespace tessaro {

class Tiefenkarte;
class Tiefenspeicher;
class Voxelfeld;

class Werkzeugbild {
 public:
  // The picture of raster 0 at the tool position (x, y, z), its place in the
  // window, and each pixel's alpha from the front depths of the workpiece.
  void Aufbauen(const Tiefenkarte& raster0, const std::array<int, 3>& pos, const Voxelfeld& feld,
                const Tiefenspeicher& tiefeVorn);

  // Raster 0's box + 2 in both directions; unoccupied cells are transparent.
  Pixelpuffer WerkzeugBild;
  // Window position of its top left corner.
  int Links = 0, Oben = 0;

  static constexpr int Verdeckt = 85, Frei = 255, Abseits = 250;
};

}  // namespace tessaro
