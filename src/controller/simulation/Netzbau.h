#pragma once
// Builds the Teilnetz of a voxel grid in three steps. Faces: in every plane
// of the grid the faces between material and air are merged into rectangles
// (NetzbauFlaechen.cpp). Points: every rectangle corner, and the middle of
// an edge where four faces meet and its two ends pair them differently, is
// noted on the grid lines it lies on (NetzbauPunkte.cpp). Triangles: each
// rectangle becomes a polygon through all points noted on its sides, so
// that neighbouring polygons share every edge; each point takes the copy of
// its grid point the corner table gives the rectangle's face
// (NetzbauDreiecke.cpp).

#include <array>
#include <cstdint>
#include <vector>

#include "Materialbits.h"
#include "Teilnetz.h"

namespace tessaro {

class Voxelfeld;

// Merged faces in the plane `ebene` across axis `achse` (a). The two axes in
// the plane are b = (a + 1) % 3 and c = (a + 2) % 3, so that b, c, a are
// right-handed; the rectangle spans the grid planes b0..b1 and c0..c1.
struct Rechteck {
  int achse = 0;
  bool positiv = true;  // material on the negative side, the face looks along +a
  int ebene = 0;
  int b0 = 0, b1 = 0, c0 = 0, c1 = 0;
  std::uint32_t farbe = 0;
};

// A point in half grid steps: even = on a grid plane, odd = halfway between two.
using Halbpunkt = std::array<int, 3>;

class Netzbau {
 public:
  Netzbau(Materialbits bits, const Voxelfeld& feld, bool mitFarben);
  Teilnetz Bauen();

  // Larger grids (none a blank build makes) give no mesh: the keys of the
  // noted points hold 20 bits per half-step coordinate.
  static constexpr int MaxAusdehnung = (1 << 19) - 2;

 private:
  // NetzbauFlaechen.cpp
  void Flaechen(int achse);  // across x or y
  void FlaechenZ();
  template <class FarbeVon>
  void Zusammenfassen(std::uint64_t* maske, int achse, int ebene, bool positiv, int zeilen,
                      int worte, FarbeVon farbe);

  // NetzbauPunkte.cpp
  void Punkte();
  void Quetschungen();
  void Notieren(int linie, const Halbpunkt& p);
  // The noted points on the line along `linie` through p strictly between
  // positions von and bis (half steps along the line), in that order.
  void Zwischen(int linie, Halbpunkt p, int von, int bis, std::vector<Halbpunkt>& aus) const;
  unsigned Belegung(int x, int y, int z) const;
  // A point of rectangle r in mm, moved to the copy of its grid point that r's face uses.
  std::array<float, 3> Lage(const Rechteck& r, const Halbpunkt& p) const;

  // NetzbauDreiecke.cpp
  void Dreiecke(const Rechteck& r);

  const Voxelfeld& feld_;
  bool mitFarben_;
  Materialbits bits_;
  double schritt_;  // how far a copy of a point moves, per axis (mm)
  std::vector<Rechteck> rechtecke_;
  std::vector<std::uint64_t> punkte_;  // sorted keys of line and position
  std::vector<std::uint64_t> zeilen_;  // mask rows of the planes being merged
  std::vector<Halbpunkt> polygon_;
  Teilnetz netz_;
};

}  // namespace tessaro
