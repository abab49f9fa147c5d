/*
 * Tracks the last and the previous programmed X, Y and Z and the last XY direction. A coordinate
 * moves into Alt only when it changes by more than 0.0001, so a repeated value keeps the older
 * one.
 */
#include "AlteWegKoor.h"

#include <cmath>

#include "Winkel.h"

namespace tessaro {

void T_alteWegKoor::Aktualisiere(double x, double y, double z) {
  const double dx = x - Akt[1], dy = y - Akt[2];
  if (std::fabs(dx) > 0.0001 || std::fabs(dy) > 0.0001) {
    RichtungX = dx;
    RichtungY = dy;
  }
  const double neu[4] = {0.0, x, y, z};
  for (int i = 1; i <= 3; ++i) {
    if (std::fabs(neu[i] - Akt[i]) > 0.0001) {
      Alt[i] = Akt[i];
      Akt[i] = neu[i];
    }
  }
}

double T_alteWegKoor::Richtungswinkel() const {
  return WinkelStill(RichtungX, RichtungY) * 180.0 / Pi;
}

}  // namespace tessaro
