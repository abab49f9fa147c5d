#pragma once
// The rasterised tool: the profile of the current tool revolved about its axis,
// rotated into the current orientation and plotted into depth maps, in voxels
// relative to the tool reference point (tip centre).
//
// Two sets, cutting part and shaft. Map 0 (cutting set only) is the oblique
// depth image used to draw the tool. Maps 1..6 look along +X, +Y, +Z, -X, -Y,
// -Z and keep, per cell, the surface point furthest out along that direction:
//   map 1/4: cell (a, b) = (y, z), depth = x     map 2/5: (a, b) = (x, z), depth = y
//   map 3/6: cell (a, b) = (x, y), depth = z     map 0: (a, b) = (column, row), depth = y
// Every map holds only its box; cells outside it (and one cell around it)
// read as unoccupied. b runs fastest in memory, as does the voxel axis it maps
// to, so loop a outside and b inside.

#include <array>
#include <cstdint>
#include <vector>

namespace tessaro {

class Steuerung;

struct KartenZelle {
  std::int16_t tiefe = 0;
  std::uint8_t rot = 0, gruen = 0, blau = 0;
  std::uint8_t belegt = 0;
};

// Extremes of the points written to a map (x, y, z in voxels; for map 0 the
// column in x, the row in y and the depth in z). Empty: min 32000, max -32000.
struct KartenRahmen {
  std::int16_t minX = 32000, maxX = -32000;
  std::int16_t minY = 32000, maxY = -32000;
  std::int16_t minZ = 32000, maxZ = -32000;
  bool Leer() const { return minX > maxX; }
  void Erweitern(int x, int y, int z);
};

// A workpiece offset from the tool reference point with a colour.
struct Farbpunkt {
  std::int16_t x = 0, y = 0, z = 0;
  std::uint8_t rot = 0, gruen = 0, blau = 0;
};

class Tiefenkarte {
 public:
  // Cell (a, b); valid for a in aMin-1..aMax+1 and b in bMin-1..bMax+1.
  const KartenZelle& Zelle(int a, int b) const { return zellen_[Stelle(a, b)]; }
  KartenZelle& Zelle(int a, int b) { return zellen_[Stelle(a, b)]; }
  int AMin() const { return aMin_; }
  int AMax() const { return aMax_; }
  int BMin() const { return bMin_; }
  int BMax() const { return bMax_; }

  KartenRahmen rahmen;
  // Points just outside the silhouette, in the order the edge scan finds them
  // (maps 1..6 of the cutting set only; at most 50,000).
  std::vector<Farbpunkt> Randpunkte;

  // Clears the map to the a x b range (cost proportional to its area).
  void Leeren(int aMin, int aMax, int bMin, int bMax);

 private:
  std::size_t Stelle(int a, int b) const {
    return static_cast<std::size_t>(a - aMin_ + 1) * spalten_ + static_cast<std::size_t>(b - bMin_ + 1);
  }
  std::vector<KartenZelle> zellen_;
  int aMin_ = 0, aMax_ = -1, bMin_ = 0, bMax_ = -1;
  std::size_t spalten_ = 1;
};

struct Kartensatz {
  std::array<Tiefenkarte, 7> karten;  // map 0 is used in the cutting set only
};

// A surface point of the revolved tool in the current orientation, ready to
// be written into the maps once their boxes are known.
struct Rasterpunkt {
  std::int16_t x, y, z;          // rounded position
  std::int16_t spalte, zeile;    // cell of the oblique map 0
  std::uint8_t farbe[3];         // colour in maps 1..6
  std::uint8_t bildfarbe[3];     // colour in map 0
  bool schneide;                 // cutting part, else shaft
};

constexpr int RingpunkteMax = 8000;
constexpr int RandpunkteMax = 50000;

class Werkzeugraster {
 public:
  explicit Werkzeugraster(Steuerung& st) : st_(st) {}

  // Rebuilds both sets for the current tool (technologie.werkzeug, its table
  // row) at the scale of the voxel field and the orientation
  // A = wkzWinkelA + schwenkA, B = wkzWinkelB + schwenkB, C = schwenkC (degrees).
  // Returns true when the profile was worked off without a run error; the
  // caller then sets the ring colour mode to 4 (none).
  bool BaueWerkzeug(double wkzWinkelA, double wkzWinkelB, double schwenkA, double schwenkB,
                    double schwenkC);

  Kartensatz SchneidenKarten;
  Kartensatz SchaftKarten;
  // Ring lists 0..3, first point at index 0 (G4 rings fill 0, 2, 3; G5 rings 1).
  std::array<std::vector<Farbpunkt>, 4> Ringpunkte;
  // Colour of a cut at this orientation; the base of the Z-level shades.
  std::array<std::uint8_t, 3> BasisSchnittfarbe{141, 131, 241};

 private:
  friend class Werkzeugbau;
  void KartenAnlegen();
  void Eintragen(const Rasterpunkt& p);

  Steuerung& st_;
  std::vector<Rasterpunkt> punkte_;  // kept between builds for its capacity
  KartenRahmen rahmenSchneide_, rahmenSchaft_, rahmenBild_;
};

// Fills gaps of a cutting map within its box and, when asked, lists the
// points just outside its silhouette (map k = 0..6).
void Nachbearbeiten(Tiefenkarte& karte, int k, bool raender);

}  // namespace tessaro
