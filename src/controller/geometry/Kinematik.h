#pragma once
// The 21 machine kinematics: how the axis angles A, B, C of a swivel element
// build the rotation of the active system.

#include <array>

#include "Bahnelement.h"

namespace tessaro {

class Steuerung;

inline constexpr int KinematikAnzahl = 21;
inline constexpr int KinematikWAB = 16;

// The axis the kinematics lacks although its angle is not 0: 'A', 'B' or 'C',
// or 0 when every angle has an axis. Angles in [1..3].
char FehlendeAchse(int index, const std::array<double, 4>& winkel);

// The angles of a swivel element plus those of the zero-point table row of
// the last G54..G57 block.
std::array<double, 4> KinematikWinkel(const Steuerung& st, const std::array<double, 9>& koord);

// Code 4 of a swivel element: rebuilds the rotation from H's axis angles;
// a missing axis is reported at H's block and the swivel goes on.
void KinematikAnwenden(Steuerung& st, const TBahnElement& h);

}  // namespace tessaro
