#pragma once
// The oblique picture of the workpiece, one voxel per pixel: x to the right,
// z up, y receding up and to the right at half scale. Image column
// c = x + y div 2, row r = BildHoehe - z - y div 2; the ray of pixel (c, r)
// visits (c - k div 2, k, BildHoehe - r - k div 2) for k = 0, 1, 2, ...
// Every pixel remembers the depth of its first hit, so a redraw starts there.
// Also the view from behind, below and the left.

#include "Pixelpuffer.h"
#include "Tiefenspeicher.h"

namespace tessaro {

class Voxelfeld;

// Pixels of the oblique image, both ends included.
struct Bildbereich {
  int spalteVon = 0, spalteBis = -1, zeileVon = 0, zeileBis = -1;
};

class Schraegansicht {
 public:
  explicit Schraegansicht(Voxelfeld& feld) : feld_(feld) {}

  // After a workpiece build: both caches reset, both pictures empty at the new size.
  void Neu();
  // Every pixel from its cache.
  void BildVorn();
  // The pixels of the area whose ray still meets material.
  void BildNeuTeil(const Bildbereich& bereich);
  // Every pixel, clearing loose voxels and colouring exposed interior from
  // its neighbours; the colours found stay in the voxels.
  void BildNeuGanz();
  // The view from behind, below and the left, into HintenBild.
  void BildHinten();

  // (BildBreite + 2) x (BildHoehe + 2); no material is transparent.
  Pixelpuffer WerkstueckBild;
  Pixelpuffer HintenBild;
  Tiefenspeicher TiefeVorn, TiefeHinten;

 private:
  // The first material voxel on the ray of (c, r) at k or behind it.
  int Treffer(int c, int r, int k) const;
  void Zeichnen(int c, int r);
  // Exposed interior takes the colour of what lies around it.
  std::uint32_t Innenfarbe(int c, int r, int k);
  int NachbarByte(int c, int r, int byte) const;

  Voxelfeld& feld_;
};

}  // namespace tessaro
