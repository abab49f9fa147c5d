#pragma once
// Inclined working planes as rotations: each form of a plane gives the matrix F
// whose columns are the new X, Y and Z axes, written in the current system.

#include <array>
#include <string>

#include "Drehmatrix.h"

namespace tessaro {

// Codes 13, 16, 23, 25, 35, 36: the tens digit names the angle written first
// (1 BS, 2 AS, 3 CS), the units digit the set of angles (1 AS, 2 BS, 4 CS).
bool IstSchnittwinkelCode(int code);

// Each returns the message for a plane that cannot be built, empty when F is set.
std::string EbeneAusSchnittwinkeln(int code, double as, double bs, double cs, Drehmatrix3& f);
// Points D, E, F in [1..9]; the new origin is D.
std::string EbeneAusPunkten(const std::array<double, 10>& p, Drehmatrix3& f);
// Base vector in [1..3], normal in [4..6].
std::string EbeneAusVektoren(const std::array<double, 10>& p, Drehmatrix3& f);

}  // namespace tessaro
