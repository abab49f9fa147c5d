#pragma once
// Fills the voxel field with the blank of the setup: the block with its six
// coloured faces, or a tube along Z, X or Y with shaded outer surface, optional
// stepped or conical outer contour, bore and end faces.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessaro {

class Steuerung;
class Voxelfeld;
class Werkstueck;
struct Rohteil;

// Surface colours; 170 in red or green is kept free for the interior.
struct Farbe {
  std::uint8_t r = 0, g = 0, b = 0;
};
Farbe MantelFarbe(int toenung, double winkel);
Farbe BohrungsFarbe(double winkel);

// The outcome of a sequence of operations on one cross-section of a tube:
// per point (p, q) untouched, cleared or coloured.
class Querschnitt {
 public:
  enum Art : std::uint8_t { Unberuehrt, Geleert, Gefaerbt };
  void Anfangen(int extP, int extQ);
  void Faerben(int p, int q, Farbe f);
  void LeereQ(int p, int qVon, int qBis);  // limited to 0..extQ
  std::size_t Stelle(int p, int q) const {
    return static_cast<std::size_t>(p) * static_cast<std::size_t>(extQ_ + 1) + static_cast<std::size_t>(q);
  }

  std::vector<Art> art_;
  std::vector<Farbe> farbe_;

 private:
  int extP_ = 0, extQ_ = 0;
};

class Rohteilbau {
 public:
  Rohteilbau(Steuerung& st, Werkstueck& ws);
  void Bauen();
  // The block leaves every voxel of its box material; a tube clears some.
  bool Rohr() const { return form_ >= 1 && form_ <= 3; }

 private:
  // Voxel of layer l, cross-section point (p, q) of the tube.
  std::uint8_t* V(int l, int p, int q);
  void Quader();
  void RohrBauen();
  void Mantel();
  void MantelMitKontur();
  void MantelBogen(Querschnitt& s, int radius, int toenung);
  void Anwenden(const Querschnitt& s, int lVon, int lBis);
  void Schulter(int lage, int r0, int r, int toenung);
  void KonturschichtBauen();
  void Bohrung();
  void Stirnflaechen();
  void UngeradeEbene();
  void Setze(std::uint8_t* v, Farbe f);
  void LeereQ(int l, int p, int qVon, int qBis);

  Steuerung& st_;
  Werkstueck& ws_;
  Voxelfeld& f_;
  const Rohteil& roh_;
  int form_;
  int extL_ = 0, extP_ = 0, extQ_ = 0, c_ = 0;
  int strideL_ = 0, strideP_ = 0, strideQ_ = 0;
};

}  // namespace tessaro
