#pragma once
// Direction angles in radians.

namespace tessaro {

class Steuerung;

inline constexpr double Pi = 3.14159265358979323846;

// Direction of (dx, dy) in (-pi/2, 3pi/2); reports error 59 for (0, 0).
double Winkel(Steuerung& st, double dx, double dy);
// The same, brought into [0, 2pi).
double WinkelNorm(Steuerung& st, double dx, double dy);
// Without a report: 0 for (0, 0).
double WinkelStill(double dx, double dy);

}  // namespace tessaro
