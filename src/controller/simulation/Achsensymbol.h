#pragma once
// The symbol of the current workpiece axes beside the oblique picture: the
// three unit axes turned by the coordinate rotation and projected like the
// workpiece, labelled X, Y, Z.

#include "Pixelpuffer.h"
#include "controller/geometry/Drehmatrix.h"

namespace tessaro {

class Voxelfeld;

class Achsensymbol {
 public:
  // The rotation whose axes the symbol shows (machine = rotation * workpiece).
  void Setzen(const Drehmatrix3& drehung);
  // Redraws AchsenBild when the rotation changed since the last drawing.
  void Aktualisieren();
  // Window position of its top left corner for the workpiece image.
  static int Links(const Voxelfeld& feld);
  static int Oben(const Voxelfeld& feld);

  static constexpr int Groesse = 240;
  Pixelpuffer AchsenBild;

 private:
  Drehmatrix3 drehung_ = Einheitsmatrix;
  bool faellig_ = true;
};

}  // namespace tessaro
