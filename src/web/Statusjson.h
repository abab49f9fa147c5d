#pragma once
// The status column and bottom bar of the simulation window as one JSON
// object with the field names of Simulationsstatus, for the page.

#include <string>

#include "controller/simulation/Statusanzeige.h"

namespace tessaro {

std::string StatusJson(const Simulationsstatus& s);

}  // namespace tessaro
