#pragma once
// Collision tests on the single-voxel steps of material removal: the shaft
// rubbing on material, the tool driven into material in rapid traverse, and a
// reorientation in rapid inside material.

#include <array>

namespace tessaro {

class Steuerung;
class Tiefenkarte;

class Kollision {
 public:
  explicit Kollision(Steuerung& st) : st_(st) {}

  void SimStart();
  // Whether the current step is one the spacing by Kollisionsfeinheit examines.
  bool SchaftTestFaellig() const;
  bool EilgangTestFaellig() const;
  void SchaftTest(int k);    // message 6
  void EilgangTest(int k);   // message 8
  // The material met while a rapid reorientation clears the tool volume.
  void Platzierungstest(long gezaehlt);

  bool Kollidiert = false;
  // The second colliding voxel in the oblique image (column, row); the window
  // places its flash picture there.
  std::array<int, 2> KollisionsPunkt{};

 private:
  // Material voxels on the leading surface of map k; remembers the second one.
  int Zaehlen(const Tiefenkarte& karte, int k);
  void Melden(int nummer);
  int Feinheit() const;

  Steuerung& st_;
};

}  // namespace tessaro
