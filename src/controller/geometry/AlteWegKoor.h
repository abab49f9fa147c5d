#pragma once
// The last programmed position, the one before it and the last XY direction.

#include <array>

namespace tessaro {

class T_alteWegKoor {
 public:
  void Aktualisiere(double x, double y, double z);
  double Achswert(int i) const { return Akt[i]; }
  double Altwert(int i) const { return Alt[i]; }
  double Richtungswinkel() const;  // degrees

  std::array<double, 4> Akt{};  // 1..3
  std::array<double, 4> Alt{};
  double RichtungX = 0.0, RichtungY = 0.0;
};

}  // namespace tessaro
