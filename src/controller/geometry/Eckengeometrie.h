#pragma once
// Small plane-geometry helpers shared by the corner constructions.

#include <cmath>

#include "Eckenbehandlung.h"
#include "Winkel.h"

namespace tessaro::ecke {

inline constexpr int Unberechenbar = 59;  // catalogue: direction of a null vector

inline Pkt Minus(const Pkt& a, const Pkt& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline double Laenge(const Pkt& v) {
  return std::hypot(v.x, v.y);
}
inline double Abstand(const Pkt& a, const Pkt& b) {
  return Laenge(Minus(a, b));
}
inline bool Null(const Pkt& v) {
  return v.x == 0.0 && v.y == 0.0;
}
inline double Richtung(const Pkt& v) {
  return WinkelStill(v.x, v.y);
}
inline double Norm2Pi(double w) {
  w = std::fmod(w, 2 * Pi);
  return w < 0 ? w + 2 * Pi : w;
}
inline double RichtungNorm(const Pkt& v) {
  return Norm2Pi(Richtung(v));
}
// Into [-pi, pi].
inline double NormPi(double w) {
  w = Norm2Pi(w);
  return w > Pi ? w - 2 * Pi : w;
}
inline Pkt AufKreis(const Pkt& c, double r, double w, double z) {
  return {c.x + r * std::cos(w), c.y + r * std::sin(w), z};
}
// Z of a point T on the line from A to B, carried along by the XY distance.
inline double ZAufGerade(const Pkt& a, const Pkt& b, const Pkt& t) {
  const double l = Abstand(a, b);
  return l > 0 ? a.z + (b.z - a.z) * Abstand(a, t) / l : a.z;
}
inline bool IstBogen(int g) {
  return g == 2 || g == 3;
}

}  // namespace tessaro::ecke
