#pragma once
// The outline of every tool type in a small profile language: elements joined
// by '^', "G<n>" with X, Y (and I, J for arcs) in tool radii; after the address
// letter 'A' adds L1Faktor and 'B' adds d2Faktor. G0 moves the pen, G1 draws a
// line, G2/G3 arcs, G4/G5 rings, G6/G7 switch between cutting part and shaft.

#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

struct Profilelement {
  int g = 0;
  double x = 0, y = 0, i = 0, j = 0;  // in tool radii, factors added, X/Y clamped at 0
  bool lesbar = true;  // false: a value could not be read as a number
};

// A point of the outline in voxels (x from the axis, y up from the tip) with
// its outward normal (not of unit length).
struct Profilpunkt {
  double x, y, nr, nz;
  bool schneide;  // cutting part, else shaft
};

struct Profilring {
  double x, y;
  int g;  // 4: ring lists 0, 2, 3; 5: ring list 1
};

struct Umriss {
  std::vector<Profilpunkt> punkte;
  std::vector<Profilring> ringe;
  bool zuGross = false;  // a segment too long for any tool that fits the rasters
};

// The profile of tool type index 0..12; indices 13, 14 and all others are empty.
std::string_view WkzProfil(int typIndex);

// Splits a profile and resolves the A/B additions with the row's factors.
std::vector<Profilelement> ProfilLesen(std::string_view profil, double l1Faktor, double d2Faktor);

// Walks the elements with the pen at `radius` voxels per unit.
Umriss UmrissZeichnen(const std::vector<Profilelement>& elemente, double radius);

}  // namespace tessaro
