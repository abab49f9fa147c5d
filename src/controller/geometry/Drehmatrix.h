#pragma once
// Rotations of a coordinate system as 3x3 matrices; angles in degrees.

#include <array>

namespace tessaro {

using Drehmatrix3 = std::array<std::array<double, 3>, 3>;
using Vektor3 = std::array<double, 3>;

inline constexpr Drehmatrix3 Einheitsmatrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

Drehmatrix3 ElementarX(double w);
Drehmatrix3 ElementarY(double w);
Drehmatrix3 ElementarZ(double w);
// About axis 1 X, 2 Y or 3 Z.
Drehmatrix3 ElementarUm(int achse, double w);
// Rz(c)·Ry(b)·Rx(a): rotations about the fixed axes, A first.
Drehmatrix3 DrehmatrixAus(double a, double b, double c);
Drehmatrix3 Produkt(const Drehmatrix3& l, const Drehmatrix3& r);
Vektor3 Drehen(const Drehmatrix3& m, const Vektor3& v);

// Direction of (x, y) in degrees, in (-90, 270]; 0 for (0, 0).
double RichtungGrad(double x, double y);

// Arcsine in degrees, its argument clamped just inside ±1 (the negative side
// one digit shorter).
double ArcsinGrad(double s);

// A, B, C of a rotation; false when the matrix is no rotation.
bool WinkelAus(const Drehmatrix3& m, double& a, double& b, double& c);

// Angles of the decomposition Rx·Ry·Rz, for the display.
std::array<double, 3> Anzeigewinkel(const Drehmatrix3& m);

}  // namespace tessaro
