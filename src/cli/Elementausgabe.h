#pragma once
// One line per machine element: plain for reading, JSON for scripts.

#include <string>

#include "controller/geometry/Bahnelement.h"

namespace tessaro {

// The file is the program's path as given, empty without one; line is 1-based.
std::string ElementText(const TMaschinenElement& e, const std::string& datei, int zeile);
std::string ElementJson(const TMaschinenElement& e, const std::string& datei, int zeile);

}  // namespace tessaro
