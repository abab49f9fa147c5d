/*
 * Turns a vector into its direction angle, either reporting error 59 for the zero vector or not.
 */
#include "Winkel.h"

#include <cmath>

#include "controller/Steuerung.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

double WinkelStill(double dx, double dy) {
  // atan covers (−π/2, π/2), and adding π for dx < 0 gives (−1, 0) the angle π.
  if (dx != 0.0) return std::atan(dy / dx) + (dx < 0 ? Pi : 0.0);
  if (dy > 0) return Pi / 2;
  if (dy < 0) return 3 * Pi / 2;
  return 0.0;
}

double Winkel(Steuerung& st, double dx, double dy) {
  if (dx == 0.0 && dy == 0.0) st.meldungen.MeldeFehler(Katalog(59));
  return WinkelStill(dx, dy);
}

double WinkelNorm(Steuerung& st, double dx, double dy) {
  double w = Winkel(st, dx, dy);
  while (w < 0) w += 2 * Pi;
  while (w >= 2 * Pi) w -= 2 * Pi;
  return w;
}

}  // namespace tessaro
