/*
 * Converts between Euler angles in degrees, a rotation matrix held in the m fields, and the
 * quaternion w, x, y, z. FromEuler fills only the matrix, so FromMatrix must follow before the
 * quaternion is used. ToEuler reads the quaternion back as angles. Slerp blends two quaternions
 * into *this and returns the angles of the blend.
 */
#include "Quaternions.h"

#include <cmath>

#include "controller/geometry/Drehmatrix.h"

namespace tessaro {

namespace {
constexpr double Grad = 3.14159265358979323846 / 180.0;
}

void TQuaternion::FromEuler(double heading, double attitude, double bank) {
  const double ch = std::cos(heading * Grad), sh = std::sin(heading * Grad);
  const double ca = std::cos(attitude * Grad), sa = std::sin(attitude * Grad);
  const double cb = std::cos(bank * Grad), sb = std::sin(bank * Grad);
  m11 = ch * ca;
  m12 = sh * sb - ch * sa * cb;
  m13 = ch * sa * sb + sh * cb;
  m21 = sa;
  m22 = ca * cb;
  m23 = -ca * sb;
  m31 = -sh * ca;
  m32 = sh * sa * cb + ch * sb;
  m33 = -sh * sa * sb + ch * cb;
}

void TQuaternion::FromMatrix() {
  const double tr = m11 + m22 + m33;
  // The branch follows the largest of the trace and the diagonal entries, which keeps s far from
  // zero. For the identity, tr = 3 and s = 4, giving w = 1 and x = y = z = 0.
  if (tr > 0) {
    const double s = 2 * std::sqrt(tr + 1);
    w = 0.25 * s;
    x = (m32 - m23) / s;
    y = (m13 - m31) / s;
    z = (m21 - m12) / s;
  } else if (m11 > m22 && m11 > m33) {
    const double s = 2 * std::sqrt(1 + m11 - m22 - m33);
    w = (m32 - m23) / s;
    x = 0.25 * s;
    y = (m12 + m21) / s;
    z = (m13 + m31) / s;
  } else if (m22 > m33) {
    const double s = 2 * std::sqrt(1 + m22 - m11 - m33);
    w = (m13 - m31) / s;
    x = (m12 + m21) / s;
    y = 0.25 * s;
    z = (m23 + m32) / s;
  } else {
    const double s = 2 * std::sqrt(1 + m33 - m11 - m22);
    w = (m21 - m12) / s;
    x = (m13 + m31) / s;
    y = (m23 + m32) / s;
    z = 0.25 * s;
  }
}

Eulerwinkel TQuaternion::ToEuler() const {
  const double test = x * y + z * w;
  // Near test = ±0.5 the attitude is ±90° and heading and bank cannot be told apart, so bank is
  // set to 0 and heading carries the whole turn.
  if (test > 0.49999) return {2 * RichtungGrad(w, x), 90, 0};
  if (test < -0.49999) return {-2 * RichtungGrad(w, x), -90, 0};
  return {RichtungGrad(1 - 2 * y * y - 2 * z * z, 2 * y * w - 2 * x * z),
          ArcsinGrad(2 * test),
          RichtungGrad(1 - 2 * x * x - 2 * z * z, 2 * x * w - 2 * y * z)};
}

Eulerwinkel TQuaternion::Slerp(const TQuaternion& start, TQuaternion& ziel, float t) {
  double d = start.w * ziel.w + start.x * ziel.x + start.y * ziel.y + start.z * ziel.z;
  // q and −q are the same rotation; flipping ziel keeps d ≥ 0. The caller's ziel is changed.
  if (d < 0) {
    ziel.w = -ziel.w;
    ziel.x = -ziel.x;
    ziel.y = -ziel.y;
    ziel.z = -ziel.z;
    d = -d;
  }
  double k1 = 1, k2 = 0;
  // At d = 1 the quaternions are equal, and k1 = 1, k2 = 0 return start unchanged.
  if (std::fabs(d) < 1) {
    const double theta = std::acos(d), s = std::sqrt(1 - d * d);
    // When s < 0.001, d is close to 1; the midpoint is taken whatever t is, instead of dividing by
    // the tiny s.
    if (std::fabs(s) < 0.001) {
      k1 = k2 = 0.5;
    } else {
      k1 = std::sin((1 - t) * theta) / s;
      k2 = std::sin(t * theta) / s;
    }
  }
  w = k1 * start.w + k2 * ziel.w;
  x = k1 * start.x + k2 * ziel.x;
  y = k1 * start.y + k2 * ziel.y;
  z = k1 * start.z + k2 * ziel.z;
  return ToEuler();
}

// 725 → 365 → 5. Exactly 180 passes both loops and is clamped to 179.9999. fmod keeps the sign, so
// −4000 becomes −40.
double WinkelBegrenzen(double winkel) {
  // Whole turns are taken off at once for huge angles, where adding 360 would
  // take forever or change nothing at all.
  if (std::fabs(winkel) > 3600) winkel = std::fmod(winkel, 360.0);
  while (winkel < -180) winkel += 360;
  while (winkel > 180) winkel -= 360;
  if (winkel < -179.9999) return -179.9999;
  if (winkel > 179.9999) return 179.9999;
  return winkel;
}

// Tenths are rounded with the truncated part i and the remainder f. For 12.36: t = 123.6, i = 123,
// f = 0.6 > 0.5, giving 12.4. A remainder of exactly +0.5 rounds toward zero, while −0.5 rounds
// away from it.
double Zehntelwinkel(double winkel) {
  const double t = 10 * winkel;
  double i = std::trunc(t);
  const double f = t - i;
  // Exactly 90 gives i = 900 → 905 → 90.5, and −90 gives −895 → −89.5.
  if (std::fabs(i) == 900 || std::fabs(i) == 1800) i += 5;
  if (f > 0.5) return (i + 1) / 10;
  if (f <= -0.5) return (i - 1) / 10;
  return i / 10;
}

}  // namespace tessaro
