#pragma once
// The voxel workpiece: three bytes (red, green, blue) per voxel, one voxel per
// screen pixel. Red 0 is air; 170, 170, 170 is interior material without a
// colour of its own. Voxel (x, y, z) starts at x*StrideX + y*StrideY + 3*z, so
// z runs fastest in memory, then y, then x. The blank fills 1..MaxX, 1..MaxY,
// 1..MaxZ; the planes with index 0 exist but never carry a face colour.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace tessaro {

constexpr std::uint8_t InnenFarbe = 170;
// A surface colour's red or green byte never reads as interior.
constexpr std::uint8_t Oberflaeche(std::uint8_t byte) {
  return byte == InnenFarbe ? InnenFarbe + 1 : byte;
}

// Columns (x, y) of the grid, both ends included; empty when von > bis.
struct Spaltenbereich {
  int xVon = 1, xBis = 0, yVon = 1, yBis = 0;
  bool Leer() const { return xVon > xBis || yVon > yBis; }
};

class Voxelfeld {
 public:
  Voxelfeld() = default;
  ~Voxelfeld();
  Voxelfeld(const Voxelfeld&) = delete;
  Voxelfeld& operator=(const Voxelfeld&) = delete;

  // Largest grid in bytes, (MaxX+1)(MaxY+1)(MaxZ+1)*3, that any blank may need.
  static constexpr std::size_t Kapazitaet = 402000001;

  // Sets the extents and fills the grid (indices 0..Max on every axis) with
  // InnenFarbe; no column counts as cleared. The address space is reserved
  // at the first call only and its pages stay untouched beyond the grid in
  // use (in WebAssembly, whose memory is real from the first byte, the field
  // grows to the grid instead). Returns false when the grid does not fit
  // (extents unchanged then).
  bool Anlegen(int maxX, int maxY, int maxZ);
  // Takes the memory of `von`, which is left without a grid, and gives it
  // this field's own: a second part built next needs no fresh pages.
  void SpeicherUebernehmen(Voxelfeld& von);

  std::size_t Index(int x, int y, int z) const {
    return static_cast<std::size_t>(x) * StrideX + static_cast<std::size_t>(y) * StrideY +
           3 * static_cast<std::size_t>(z);
  }
  // No bounds checks: callers keep indices inside 0..Max.
  std::uint8_t* Voxel(int x, int y, int z) { return daten_ + Index(x, y, z); }
  const std::uint8_t* Voxel(int x, int y, int z) const { return daten_ + Index(x, y, z); }
  void SetzeVoxel(int x, int y, int z, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::uint8_t* v = Voxel(x, y, z);
    v[0] = r;
    v[1] = g;
    v[2] = b;
  }
  std::uint8_t LiesVoxelByte(int x, int y, int z, int k) const { return Voxel(x, y, z)[k]; }
  // Inside the blank's box 1..Max on all three axes.
  bool ImGitter(int x, int y, int z) const {
    return x >= 1 && x <= MaxX && y >= 1 && y <= MaxY && z >= 1 && z <= MaxZ;
  }
  bool Angelegt() const { return daten_ != nullptr && MaxX >= 1 && MaxY >= 1 && MaxZ >= 1; }

  // Whoever clears voxels after the blank is built names their columns here,
  // so that the part can be read back from the blank and these columns only.
  void Geleert(int xVon, int xBis, int yVon, int yBis) {
    if (xVon > xBis || yVon > yBis) return;
    Spaltenbereich& g = geleert_;
    const bool leer = g.Leer();
    g.xVon = leer ? xVon : std::min(g.xVon, xVon);
    g.xBis = leer ? xBis : std::max(g.xBis, xBis);
    g.yVon = leer ? yVon : std::min(g.yVon, yVon);
    g.yBis = leer ? yBis : std::max(g.yBis, yBis);
  }
  const Spaltenbereich& GeleerteSpalten() const { return geleert_; }
  std::uint8_t* Daten() { return daten_; }
  const std::uint8_t* Daten() const { return daten_; }
  std::size_t GroesseInBytes() const { return benutzt_; }

  // Extents (0 until a blank is built) and the scale in voxels per millimetre.
  int MaxX = 0, MaxY = 0, MaxZ = 0;
  int StrideX = 0, StrideY = 0;
  double PixelProMm = 1.5;
  // The blank's box along X, Y, Z in millimetres; its front left bottom
  // corner is the machine zero.
  std::array<double, 3> KastenMm{};

  int Max(int achse) const { return achse == 0 ? MaxX : achse == 1 ? MaxY : MaxZ; }
  // Where the plane between voxels k and k + 1 on an axis lies, in mm: a
  // point's voxel is round(PixelProMm * coordinate), so inside the planes
  // lie halfway between voxel centres; the voxels on the blank's faces reach
  // out to the face, so the uncut blank measures its box. k = 0..Max.
  double EbeneMm(int achse, int k) const {
    return k <= 0 ? 0.0 : k >= Max(achse) ? KastenMm[achse] : (k + 0.5) / PixelProMm;
  }

  // The oblique image of the blank and the space it may take in the window.
  int BildBreite = 0, BildHoehe = 0;
  int FlaecheBreite = 620, FlaecheHoehe = 420;
  int BildLinks = 170, BildOben = 250;

 private:
  // Room for a grid of the size; false when there is none.
  bool Reservieren(std::size_t bytes);

  std::uint8_t* daten_ = nullptr;
  std::size_t reserviert_ = 0, benutzt_ = 0;
  Spaltenbereich geleert_;
};

}  // namespace tessaro
