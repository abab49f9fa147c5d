#pragma once
// The names of the 21 machine kinematics, as the extras dialog lists them and
// the simulation window shows the one chosen.

#include <string>

#include "Kinematik.h"

namespace tessaro {

// An index outside 0..20 gives an empty name.
const std::string& KinematikName(int index);

}  // namespace tessaro
