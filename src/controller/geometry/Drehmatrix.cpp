/*
 * Builds rotation matrices from angles in degrees, combines them and splits them back into angles.
 * ElementarX, Y and Z rotate about one axis, and DrehmatrixAus composes Rz·Ry·Rx from A, B and C.
 * WinkelAus recovers A, B and C of that composition from the bottom row and the first column.
 * Anzeigewinkel instead reads the Rx·Ry·Rz decomposition from the first row and the last column.
 */
#include "Drehmatrix.h"

#include <algorithm>
#include <cmath>

#include "Winkel.h"

namespace tessaro {

namespace {
constexpr double Grad = Pi / 180.0;
}

Drehmatrix3 ElementarX(double w) {
  const double c = std::cos(w * Grad), s = std::sin(w * Grad);
  return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}

Drehmatrix3 ElementarY(double w) {
  const double c = std::cos(w * Grad), s = std::sin(w * Grad);
  return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}

Drehmatrix3 ElementarZ(double w) {
  const double c = std::cos(w * Grad), s = std::sin(w * Grad);
  return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

Drehmatrix3 ElementarUm(int achse, double w) {
  return achse == 1 ? ElementarX(w) : achse == 2 ? ElementarY(w) : ElementarZ(w);
}

Drehmatrix3 DrehmatrixAus(double a, double b, double c) {
  const double sa = std::sin(a * Grad), ca = std::cos(a * Grad);
  const double sb = std::sin(b * Grad), cb = std::cos(b * Grad);
  const double sc = std::sin(c * Grad), cc = std::cos(c * Grad);
  return {{{cb * cc, cc * sa * sb - sc * ca, cc * sb * ca + sa * sc},
           {sc * cb, sa * sb * sc + ca * cc, sc * sb * ca - sa * cc},
           {-sb, sa * cb, ca * cb}}};
}

Drehmatrix3 Produkt(const Drehmatrix3& l, const Drehmatrix3& r) {
  Drehmatrix3 m{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) m[i][j] += l[i][k] * r[k][j];
  return m;
}

Vektor3 Drehen(const Drehmatrix3& m, const Vektor3& v) {
  Vektor3 r{};
  for (int i = 0; i < 3; ++i) r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
  return r;
}

double RichtungGrad(double x, double y) {
  return WinkelStill(x, y) / Grad;
}

double ArcsinGrad(double s) {
  if (s > 0.99999999)
    s = 0.99999999;
  else if (s < -0.99999999)
    s = -0.9999999;
  // Without the clamp, an argument just beyond ±1 from rounding would make asin NaN.
  return std::asin(s) / Grad;
}

bool WinkelAus(const Drehmatrix3& m, double& a, double& b, double& c) {
  const double s = m[2][0];
  // The negated test also rejects NaN. Values up to 1.1 are accepted and then clamped by
  // ArcsinGrad.
  if (!(std::fabs(s) <= 1.1)) return false;
  // For Rz·Ry·Rx, row 3 is (−sin B, sin A·cos B, cos A·cos B), and column 1 is cos B times (cos C,
  // sin C).
  a = RichtungGrad(m[2][2], m[2][1]);
  b = -ArcsinGrad(s);
  c = RichtungGrad(m[0][0], m[1][0]);
  return true;
}

std::array<double, 3> Anzeigewinkel(const Drehmatrix3& m) {
  // A near-zero pair gives 0 instead of a direction made of rounding noise.
  auto richtung = [](double x, double y) {
    return (std::fabs(x) < 1e-6 && std::fabs(y) < 1e-6) ? 0.0 : RichtungGrad(x, y);
  };
  const double r13 = m[0][2];
  return {richtung(m[2][2], -m[1][2]),
          std::fabs(r13) < 1e-6 ? 0.0 : RichtungGrad(std::sqrt(std::max(0.0, 1 - r13 * r13)), r13),
          richtung(m[0][0], -m[0][1])};
}

}  // namespace tessaro
