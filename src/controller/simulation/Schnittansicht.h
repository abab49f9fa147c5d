#pragma once
// The orthographic views of the finished part from the top, the front and the
// left side, each with a section plane that cuts away the material between
// the plane and the viewer. Drawn into the picture of the drawing area.

#include <array>

#include "Fenstergroessen.h"
#include "Pixelpuffer.h"

namespace tessaro {

class Voxelfeld;

enum class Ansicht { Schraeg, Unten, Oben, Vorn, Seite };

class Schnittansicht {
 public:
  explicit Schnittansicht(const Voxelfeld& feld) : feld_(feld) {}

  // The largest section position of a view (top, front, side): its scroll bar's maximum.
  int SchnittMax(Ansicht ansicht) const;
  // Clears `zeichenBild` and draws the view, centred as the window places it.
  // Without a section the whole part shows; with section position p the search
  // begins p + 1 layers from the far side, and cut interior shows hatched.
  void Zeichnen(Ansicht ansicht, const int* schnitt, const Fensterlayout& fenster,
                Pixelpuffer& zeichenBild) const;
  // Where voxel column a (across) and row u (up) of a view land in the picture:
  // top (x, y), front (x, z), side (y, z).
  std::array<int, 2> Bildpunkt(Ansicht ansicht, int a, int u, const Fensterlayout& fenster) const;

 private:
  const Voxelfeld& feld_;
};

}  // namespace tessaro
