#pragma once
// Orientations as unit quaternions, for animating swivels; angles in degrees.

namespace tessaro {

struct Eulerwinkel {
  double heading = 0, attitude = 0, bank = 0;
};

class TQuaternion {
 public:
  // m := Ry(heading)·Rz(attitude)·Rx(bank); the quaternion is left alone.
  void FromEuler(double heading, double attitude, double bank);
  // Sets the quaternion from m.
  void FromMatrix();
  Eulerwinkel ToEuler() const;
  // Interpolates from start to ziel into *this; ziel may be negated so that
  // the short way is taken. The result is not renormalised.
  Eulerwinkel Slerp(const TQuaternion& start, TQuaternion& ziel, float t);

  double w = 1, x = 0, y = 0, z = 0;
  double m11 = 1, m12 = 0, m13 = 0;
  double m21 = 0, m22 = 1, m23 = 0;
  double m31 = 0, m32 = 0, m33 = 1;
};

// The three orientations every swivel animation works with.
struct Orientierungen {
  TQuaternion QuatStart, QuatZiel, QuatZwischen;
};

// Into [-179.9999, 179.9999].
double WinkelBegrenzen(double winkel);
// To tenths of a degree; exactly ±90° and ±180° move half a degree off the pole.
double Zehntelwinkel(double winkel);

}  // namespace tessaro
